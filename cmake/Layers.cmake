# Classes register themselves for the content loader, so nothing may be dropped at link time: every top-level
# folder is an object library, and a program takes whole layers.

set(DOREVI_GAME_LAYERS roster battle profile economy map services ui tutorial bootstrap)
set(DOREVI_LAYERS engine platform framework ${DOREVI_GAME_LAYERS})

# Makes a target that only holds a precompiled header, for others to reuse.
function(dorevi_add_precompiled name header)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_precompile_headers(${name} PRIVATE ${header})
endfunction()

# Makes the library `name` of every source file below `folder`, except a main.cpp.
function(dorevi_add_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${sources} ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} INTERFACE fmt::fmt Threads::Threads)
endfunction()
