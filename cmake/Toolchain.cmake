set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# Setup structs are filled in part, and vectors copied in loops, on purpose. A run must repeat bit for bit.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Wno-range-loop-construct -ffp-contract=off)
if(TOYBOX_WERROR)
    add_compile_options(-Werror)
endif()

if(TOYBOX_SANITIZE)
    add_compile_options(-Og -g1 -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=all)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    # These let ccache work with precompiled headers, and across checkouts.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# One layer of the program: a library of every source file under the given folders.
function(add_layer name)
    cmake_parse_arguments(LAYER "" "" "FOLDERS;USES" ${ARGN})
    list(TRANSFORM LAYER_FOLDERS APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${LAYER_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${LAYER_USES})
endfunction()

# Files that ship with the game stand in share/toybox-trials beside bin, in the build tree as when installed.
function(add_data_file source)
    get_filename_component(name ${source} NAME)
    configure_file(${source} ${PROJECT_BINARY_DIR}/share/toybox-trials/${name} COPYONLY)
    install(FILES ${PROJECT_BINARY_DIR}/share/toybox-trials/${name} DESTINATION share/toybox-trials)
endfunction()
