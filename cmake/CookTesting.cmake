# cook_add_test(NAME <name> SOURCES <files...> LIBS <targets...> LABELS <labels...> [JVM] [NO_MAIN])
#
# One gtest executable per library, with the tree's shared test support (tests/support). Tests are discovered case by case and carry the given ctest
# labels, so an area can be run alone with `ctest -L <label>`. JVM marks programs that start a
# Java VM: they get the label "jvm" and are left out of the sanitizer build. NO_MAIN: the
# program brings its own main().
include(GoogleTest)

function(cook_add_test)
    cmake_parse_arguments(T "JVM;NO_MAIN" "NAME" "SOURCES;LIBS;LABELS" ${ARGN})
    if(T_JVM AND NOT COOK_BUILD_JVM_TESTS)
        return()
    endif()
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} cook_test_support GTest::gtest GTest::gmock)
    if(NOT T_NO_MAIN)
        target_link_libraries(${T_NAME} PRIVATE GTest::gtest_main)
    endif()
    set(labels ${T_LABELS})
    if(T_JVM)
        list(APPEND labels jvm)
    endif()
    gtest_discover_tests(${T_NAME}
        WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
        DISCOVERY_TIMEOUT 60)
    # Labels go on in a file of their own that ctest reads after the discovered tests: a list
    # of labels given to gtest_discover_tests would be split into separate properties.
    # A screens program's tests run between the screens gallery's start and its check
    # (tests/screens), which must know the program.
    set(fixture "")
    if("screens" IN_LIST T_LABELS)
        set(fixture " FIXTURES_REQUIRED screens_gallery")
        set_property(GLOBAL APPEND PROPERTY COOK_SCREENS_PROGRAMS ${T_NAME})
    endif()
    set(label_file ${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}_labels.cmake)
    file(WRITE ${label_file}
        "foreach(t IN LISTS ${T_NAME}_TESTS)\n"
        "    set_tests_properties(\"\${t}\" PROPERTIES LABELS \"${labels}\"${fixture})\n"
        "endforeach()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${label_file})
endfunction()
