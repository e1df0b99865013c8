# A plug-in is a folder src/plugin/qxPlugin<Name>/ with its sources, its own res/ and one register function,
# register<Name>(). The list of register calls is made from the folder names, so a new folder needs no edit elsewhere:
# its sources join the plugin target, its res/ is found through build/plugins, and registerPlugins() calls it.

file(GLOB plugin_folders LIST_DIRECTORIES true CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/plugin/qxPlugin*")
set(PLUGIN_DECLARATIONS "")
set(PLUGIN_CALLS "")
file(REMOVE_RECURSE "${PROJECT_BINARY_DIR}/plugins")
foreach(folder ${plugin_folders})
    if(NOT IS_DIRECTORY "${folder}")
        continue()
    endif()
    get_filename_component(plugin "${folder}" NAME)
    string(REGEX REPLACE "^qxPlugin" "" name "${plugin}")
    string(APPEND PLUGIN_DECLARATIONS "void register${name}();\n")
    string(APPEND PLUGIN_CALLS "    register${name}();\n")
    if(IS_DIRECTORY "${folder}/res")
        file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/plugins/plugin/${plugin}")
        file(CREATE_LINK "${folder}/res" "${PROJECT_BINARY_DIR}/plugins/plugin/${plugin}/res" SYMBOLIC)
    endif()
endforeach()
configure_file(cmake/Plugins.cpp.in generated/Plugins.cpp @ONLY)
target_sources(plugin PRIVATE "${PROJECT_BINARY_DIR}/generated/Plugins.cpp")
