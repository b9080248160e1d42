# Helpers that give every subsystem library and test suite the same shape.

set(VELLUMO_WARNINGS -Wall -Wextra)

# The test suites' own code is optimised less than the libraries it exercises, which carry the work of a
# test: it compiles about a quarter faster.
set(VELLUMO_TEST_OPTIMISATION)
if(CMAKE_BUILD_TYPE STREQUAL "Release")
    set(VELLUMO_TEST_OPTIMISATION -O1)
endif()

# Headers almost every unit includes, precompiled: the toolkit's headers dominate the compile time of a
# unit. Every target compiles with the same flags, so one precompiled header serves every library and one
# more, with the test framework's, every test suite; each costs about twenty seconds of processor time.
set(VELLUMO_PCH_HEADERS <wx/wx.h> <memory> <string> <vector> <map> <list>)

# vellumo_precompiled_headers()
# Makes the two targets that hold the shared precompiled headers: vellumo_pch for the libraries and
# vellumo_test_pch for the test suites, each compiled as position independent as its users are (a
# precompiled header is only taken by units compiled with the same setting).
function(vellumo_precompiled_headers)
    add_library(vellumo_pch OBJECT ${CMAKE_SOURCE_DIR}/cmake/precompiled.cpp)
    target_link_libraries(vellumo_pch PRIVATE wx::wx)
    target_compile_options(vellumo_pch PRIVATE ${VELLUMO_WARNINGS})
    target_precompile_headers(vellumo_pch PRIVATE ${VELLUMO_PCH_HEADERS})
    if(TARGET GTest::gtest)
        add_library(vellumo_test_pch OBJECT ${CMAKE_SOURCE_DIR}/cmake/precompiled.cpp)
        set_target_properties(vellumo_test_pch PROPERTIES POSITION_INDEPENDENT_CODE OFF)
        target_link_libraries(vellumo_test_pch PRIVATE wx::wx GTest::gtest)
        target_compile_options(vellumo_test_pch PRIVATE ${VELLUMO_WARNINGS} ${VELLUMO_TEST_OPTIMISATION}
                                                        ${CMAKE_CXX_COMPILE_OPTIONS_PIE})
        target_precompile_headers(vellumo_test_pch PRIVATE ${VELLUMO_PCH_HEADERS} <gtest/gtest.h>)
    endif()
endfunction()

# Every display test runs on a virtual display no test running beside it uses (scripts/with-display.sh),
# where no window, pointer, keyboard focus or clipboard of another test can reach it; without Xvfb they use
# the display there is. A run with a pool of displays (scripts/test.sh) gives each one of them.
find_program(VELLUMO_XVFB Xvfb)
set(VELLUMO_DISPLAY_WRAPPER)
if(VELLUMO_XVFB)
    set(VELLUMO_DISPLAY_WRAPPER ${CMAKE_SOURCE_DIR}/scripts/with-display.sh)
endif()

# vellumo_sources(<out> <patterns...>)
# The files of the current folder and its sub-folders that match, leaving out every sub-folder that has a
# CMakeLists.txt of its own (a library or suite of its own, such as src/preview/clips or tests/widgets/gui).
function(vellumo_sources out)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
    file(GLOB_RECURSE own_lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
    foreach(list IN LISTS own_lists)
        get_filename_component(folder ${list} DIRECTORY)
        list(FILTER found EXCLUDE REGEX "^${folder}/")
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# vellumo_library(<name> DEPS <public deps> PRIVATE_DEPS <private deps> EXTRA_SOURCES <generated>)
# Builds the current folder into the static library vellumo_<name>.
function(vellumo_library name)
    cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS;EXTRA_SOURCES" ${ARGN})
    vellumo_sources(sources ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    add_library(vellumo_${name} STATIC ${sources} ${ARG_EXTRA_SOURCES})
    # Generated sources are large tables of their own; they compile alone.
    set_source_files_properties(${ARG_EXTRA_SOURCES} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    target_include_directories(vellumo_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_compile_options(vellumo_${name} PRIVATE ${VELLUMO_WARNINGS})
    target_link_libraries(vellumo_${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
    target_precompile_headers(vellumo_${name} REUSE_FROM vellumo_pch)
endfunction()

# vellumo_test(<suite> LABELS <labels> DEPS <libs> FIXTURES <ctest fixtures>)
# Builds the suite folder's *.cpp into <suite>_tests and registers every test case with CTest; each case
# requires the fixtures (such as a fake server that a set-up test starts).
# Test cases are listed when ctest runs, not at build time: suites labelled "gui" start the toolkit,
# which needs the display that only the test run provides.
function(vellumo_test suite)
    cmake_parse_arguments(ARG "" "" "LABELS;DEPS;FIXTURES" ${ARGN})
    vellumo_sources(sources ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    # The suite's build folder, which its entry point makes the working folder whatever folder it starts in:
    # the pictures and files a test writes by a relative name stay in the build.
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/suite_folder.cpp
         CONTENT "#include \"support/SuiteFolder.h\"\nconst char* const kSuiteBuildFolder = \"${CMAKE_CURRENT_BINARY_DIR}\";\n")
    add_executable(${suite}_tests ${sources} ${CMAKE_CURRENT_BINARY_DIR}/suite_folder.cpp)
    target_include_directories(${suite}_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_compile_options(${suite}_tests PRIVATE ${VELLUMO_WARNINGS} ${VELLUMO_TEST_OPTIMISATION})
    # Batched files are included into one, where a test fixture kept in an unnamed namespace would warn
    # as if it were a header's: it is not.
    if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${suite}_tests PRIVATE -Wno-subobject-linkage)
    endif()
    target_link_libraries(${suite}_tests PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock)
    target_precompile_headers(${suite}_tests REUSE_FROM vellumo_test_pch)
    # Labels go on the folder (one suite per folder): a list does not survive the test listing.
    set_property(DIRECTORY APPEND PROPERTY LABELS ${ARG_LABELS})
    if("gui" IN_LIST ARG_LABELS AND VELLUMO_DISPLAY_WRAPPER)
        set_property(TARGET ${suite}_tests PROPERTY CROSSCOMPILING_EMULATOR ${VELLUMO_DISPLAY_WRAPPER})
    endif()
    set(properties)
    if(ARG_FIXTURES)
        set(properties PROPERTIES FIXTURES_REQUIRED "${ARG_FIXTURES}")
    endif()
    gtest_discover_tests(${suite}_tests
        ${properties}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
endfunction()
