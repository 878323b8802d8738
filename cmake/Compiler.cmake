if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR
        "g++ ${CMAKE_CXX_COMPILER_VERSION} miscompiles coroutines: it frees temporaries in a co_await twice. "
        "Build with clang 19, as ./play and the presets do.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_DEBUG "-gline-tables-only")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# The rules are exact in single precision, so a multiply and an add are never fused.
add_compile_options(-ffp-contract=off -Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers)
add_compile_definitions(GLM_FORCE_CTOR_INIT)
# A library whose functions are all looked up late (see LateLibrary.h) must not be loaded at the start.
add_link_options(LINKER:--as-needed)
# A smaller program launches sooner, and takes less memory: what nothing calls is left out, function by function,
# and functions of the same code are kept once.
add_compile_options("$<$<CONFIG:Release>:-ffunction-sections;-fdata-sections>")
add_link_options("$<$<CONFIG:Release>:LINKER:--gc-sections,--icf=safe>")
# The program is loaded at an address chosen at each launch, and about 84,000 pointers in its tables (vtables, type
# info, tables of strings) are moved by that address: a packed table of them is 17 KB instead of 2.2 MB, all of which
# the loader reads before `main`. The C library runs such a program only if the linker also names the version that
# reads the table, as lld 19 does; so a release is linked by lld where a packed test program runs, and else, as every
# other build, by mold, the quickest.
include(CheckCXXSourceRuns)
set(CMAKE_REQUIRED_LINK_OPTIONS -fuse-ld=lld -Wl,--fatal-warnings,-z,pack-relative-relocs)
check_cxx_source_runs("const char* const s_Words[] = {\"a\", \"b\"}; int main() { return *s_Words[1] != 'b'; }"
                      DOREVI_LLD_PACKS_RELOCATIONS)
unset(CMAKE_REQUIRED_LINK_OPTIONS)
if(DOREVI_LLD_PACKS_RELOCATIONS)
    add_link_options("-fuse-ld=$<IF:$<CONFIG:Release>,lld,mold>" "$<$<CONFIG:Release>:LINKER:-z,pack-relative-relocs>")
else()
    add_link_options(-fuse-ld=mold)
endif()
include_directories(${PROJECT_SOURCE_DIR}/src)

if(DOREVI_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let ccache keep files that use a precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

# libstdc++ 12 uses a function of its own that it has deprecated, in std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)
