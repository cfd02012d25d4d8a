# add_layer(<folder> [TARGET <name>] [EXCLUDE <regex>] [USES <targets>...])
#
# Makes a library of the sources below <folder>. Its headers are reached through a link that only
# the layer and its users have on their include path, so an include that points up does not compile.
function(add_layer folder)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "TARGET;EXCLUDE" "USES")
    cmake_path(ABSOLUTE_PATH folder NORMALIZE)
    string(REGEX REPLACE "/$" "" folder ${folder})
    cmake_path(GET folder FILENAME name)
    if(NOT layer_TARGET)
        set(layer_TARGET ${name})
    endif()

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*.cpp)
    if(layer_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${layer_EXCLUDE})
    endif()
    list(TRANSFORM sources PREPEND ${folder}/)

    if(sources)
        add_library(${layer_TARGET} STATIC ${sources})
        set(scope PUBLIC)
    else()
        add_library(${layer_TARGET} INTERFACE)
        set(scope INTERFACE)
    endif()

    set(headers ${PROJECT_BINARY_DIR}/include/${layer_TARGET})
    file(MAKE_DIRECTORY ${headers})
    file(CREATE_LINK ${folder} ${headers}/${name} SYMBOLIC)
    target_include_directories(${layer_TARGET} ${scope} ${headers})
    target_link_libraries(${layer_TARGET} ${scope} ${layer_USES})
endfunction()
