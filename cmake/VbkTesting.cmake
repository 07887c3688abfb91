# vbk_add_test(NAME SOURCES file... LIBRARIES lib...)
# One test program per area; ctest runs each headless.
function(vbk_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE vbk_test_main ${ARG_LIBRARIES})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VBK_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
        TIMEOUT 600)
endfunction()

# vbk_add_test_folder(LIBRARIES lib...)
# The test program of the calling folder: every .cpp in it, named test_ and the
# folder's path below tests/ (tests/vbide/model gives test_vbide_model).
function(vbk_add_test_folder)
    cmake_parse_arguments(ARG "" "" "LIBRARIES" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE "/" "_" name "test_${folder}")
    vbk_add_test(${name} SOURCES ${sources} LIBRARIES ${ARG_LIBRARIES})
endfunction()
