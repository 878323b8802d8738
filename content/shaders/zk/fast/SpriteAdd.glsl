#include "DynamicMaterial/Fast/Additive.glsl"
