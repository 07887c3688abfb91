# vbk_add_tool_library(name CORE source... CORE_LIBRARIES lib... WINDOW_LIBRARIES lib...)
# The sources of the calling folder as two static libraries: name_core, the CORE sources
# (procedures and models, on the run time's core, without windows or Qt), and name, every
# other source (the windows), which links name_core. A program without windows links
# the cores only, so that code of a window it reached by mistake is a link error, and a
# Qt header a core includes a compile error.
function(vbk_add_tool_library name)
    cmake_parse_arguments(ARG "" "" "CORE;CORE_LIBRARIES;WINDOW_LIBRARIES" ${ARGN})
    list(TRANSFORM ARG_CORE PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    add_library(${name}_core STATIC ${ARG_CORE})
    target_include_directories(${name}_core PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name}_core PUBLIC ${ARG_CORE_LIBRARIES} vbk_runtime_core)

    file(GLOB windows CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    list(REMOVE_ITEM windows ${ARG_CORE})
    add_library(${name} STATIC ${windows})
    target_link_libraries(${name} PUBLIC ${name}_core ${ARG_WINDOW_LIBRARIES} vbk_runtime)
endfunction()
