# Helpers shared by the layers' CMakeLists.txt.

# With DORVALA_PCH (the CI's instrumented clang build, which runs without a
# compiler cache) every target compiles the standard headers its files
# include, and a test target the GoogleTest headers too, once as a
# precompiled header instead of once per file: parsing them is most of a
# test file's compile time. Off by default: a compiler cache does not cache
# files built with a precompiled header, building without one keeps every
# file's own includes honest, and GCC 12 reports flow warnings from inside
# precompiled standard headers that it keeps quiet about otherwise.
set(DORVALA_PCH_STD <algorithm> <filesystem> <functional> <map> <memory> <optional> <string> <string_view>
    <vector>)

# dorvala_library(NAME <target> DIRS <dir>... [QT] [LIBS <lib>...])
# A static library from every .cpp below the given source folders.
function(dorvala_library)
  cmake_parse_arguments(A "QT" "NAME" "DIRS;LIBS" ${ARGN})
  set(srcs)
  foreach(d ${A_DIRS})
    file(GLOB_RECURSE s CONFIGURE_DEPENDS ${d}/*.cpp ${d}/*.h)
    list(APPEND srcs ${s})
  endforeach()
  add_library(${A_NAME} STATIC ${srcs})
  target_include_directories(${A_NAME} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  if(A_QT)
    set_target_properties(${A_NAME} PROPERTIES AUTOMOC ON)
  else()
    set_target_properties(${A_NAME} PROPERTIES AUTOMOC OFF)
  endif()
  if(A_LIBS)
    target_link_libraries(${A_NAME} PUBLIC ${A_LIBS})
  endif()
  if(DORVALA_PCH)
    target_precompile_headers(${A_NAME} PRIVATE ${DORVALA_PCH_STD})
  endif()
endfunction()

# dorvala_test(NAME <target> DIRS <dir>... LIBS <lib>... [OWN_MAIN] [SCHRIFTEN <name>])
# A GoogleTest executable from every .cpp below the given test folders.
# OWN_MAIN: the folder brings its own main() (Qt tests create a QApplication
# there); otherwise gtest_main is linked. Qt tests run offscreen, every test
# with the fonts of the install step (cmake/Schriften.cmake), or with the
# font configuration <name> of dorvala_schriften; the name of that font
# configuration is compiled in as DORVALA_SCHRIFTEN, for a test started by
# hand.
function(dorvala_test)
  cmake_parse_arguments(A "OWN_MAIN" "NAME;SCHRIFTEN" "DIRS;LIBS" ${ARGN})
  if(NOT A_SCHRIFTEN)
    set(A_SCHRIFTEN standard)
  endif()
  set(srcs)
  foreach(d ${A_DIRS})
    file(GLOB_RECURSE s CONFIGURE_DEPENDS ${d}/*.cpp ${d}/*.h)
    list(APPEND srcs ${s})
  endforeach()
  add_executable(${A_NAME} ${srcs})
  target_include_directories(${A_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${A_NAME} PRIVATE ${A_LIBS} GTest::gtest GTest::gmock)
  if(NOT A_OWN_MAIN)
    target_link_libraries(${A_NAME} PRIVATE GTest::gtest_main)
  endif()
  if(DORVALA_PCH)
    target_precompile_headers(${A_NAME} PRIVATE ${DORVALA_PCH_STD} <gmock/gmock.h> <gtest/gtest.h>)
  endif()
  target_compile_definitions(${A_NAME} PRIVATE
    DORVALA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    DORVALA_PROGRAM_DIR="${DORVALA_PROGRAM_DIR}"
    DORVALA_SCHRIFTEN="${DORVALA_SCHRIFTEN_${A_SCHRIFTEN}}")
  # Every test binary (and the program folder some tests read), so that a
  # test-only build skips the program and the tools.
  if(NOT TARGET dorvala_alle_tests)
    add_custom_target(dorvala_alle_tests)
    add_dependencies(dorvala_alle_tests dorvala_dist)
    if(TARGET dorvala_schriften)
      add_dependencies(dorvala_alle_tests dorvala_schriften)
    endif()
  endif()
  add_dependencies(dorvala_alle_tests ${A_NAME})
  gtest_discover_tests(${A_NAME}
    DISCOVERY_MODE PRE_TEST
    NO_PRETTY_VALUES
    TEST_LIST ${A_NAME}_TESTS
    DISCOVERY_TIMEOUT 60)
  dorvala_test_umgebung(LISTE ${A_NAME}_TESTS UMGEBUNG "FONTCONFIG_FILE=${DORVALA_SCHRIFTEN_${A_SCHRIFTEN}}")
endfunction()
