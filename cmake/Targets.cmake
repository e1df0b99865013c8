# How a folder becomes a target. Sources are found by pattern, so a new file needs no edit here.

function(find_sources result folder)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# A precompiled header that many targets share, so that it is compiled once.
function(add_shared_header name)
    file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/${name}.cpp" CONTENT "")
    add_library(${name} OBJECT "${PROJECT_BINARY_DIR}/${name}.cpp")
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

# add_layer(name folder [EXCEPT regex] [SEES layers...] [USES libraries...])
function(add_layer name folder)
    cmake_parse_arguments(ARG "" "EXCEPT" "SEES;USES" ${ARGN})
    find_sources(sources ${folder})
    if(ARG_EXCEPT)
        # Matched within the folder, so that the checkout's own path cannot exclude anything.
        list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/${folder}.*${ARG_EXCEPT}")
    endif()
    add_library(${name} STATIC ${sources} "${PROJECT_BINARY_DIR}/std_header.cpp")
    target_link_libraries(${name} PUBLIC ${ARG_SEES} PRIVATE ${ARG_USES})
    target_precompile_headers(${name} REUSE_FROM std_header)
    see_only_what_the_layer_may(${name} ${folder})
    add_dependencies(${name} layers)
endfunction()

# A layer of src/ compiles with an include folder of its own, build/include/<name>, that links to its own folder
# and to the folders (or single headers) that tools/check-layers lets it see, so that including anything else does
# not compile. What links to the layer (tests, tools) sees all of src/.
function(see_only_what_the_layer_may name folder)
    if(NOT folder MATCHES "^src/")
        return()
    endif()
    string(REGEX REPLACE "^src/" "" layer "${folder}")
    set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                 "${PROJECT_SOURCE_DIR}/tools/check-layers")
    execute_process(COMMAND "${PROJECT_SOURCE_DIR}/tools/check-layers" --sees "${layer}" OUTPUT_VARIABLE seen
                    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(root "${PROJECT_BINARY_DIR}/include/${name}")
    file(REMOVE_RECURSE "${root}")
    foreach(path ${seen})
        get_filename_component(parent "${root}/${path}" DIRECTORY)
        file(MAKE_DIRECTORY "${parent}")
        file(CREATE_LINK "${PROJECT_SOURCE_DIR}/src/${path}" "${root}/${path}" SYMBOLIC)
    endforeach()
    target_include_directories(${name} PRIVATE "${root}")
endfunction()

# add_program(name folder libraries...)
function(add_program name folder)
    find_sources(sources ${folder})
    if(sources)
        add_executable(${name} ${sources})
        target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/src")
        target_link_libraries(${name} PRIVATE ${ARGN})
        target_precompile_headers(${name} REUSE_FROM std_header)
        add_dependencies(${name} resources)
    endif()
endfunction()

# add_tests(folder libraries...) builds tests/<folder> as <folder>_tests.
function(add_tests folder)
    find_sources(sources tests/${folder})
    if(sources)
        add_executable(${folder}_tests ${sources})
        target_link_libraries(${folder}_tests PRIVATE test_main ${ARGN})
        target_precompile_headers(${folder}_tests REUSE_FROM test_header)
        if(NOT folder MATCHES "^(base|rules)$")
            add_dependencies(${folder}_tests resources)
        endif()
        gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 900)
    endif()
endfunction()
