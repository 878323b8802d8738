#include "DynamicMaterial/Fast/Fill.glsl"
