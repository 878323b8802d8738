// Every material keeps to the masks above it.
#include "zk/dynamic/Colorize.glsl"
