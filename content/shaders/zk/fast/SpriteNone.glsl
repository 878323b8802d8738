#include "DynamicMaterial/Fast/NoAlpha.glsl"
