# Private font configurations for the tests.
#
# A test that measures or draws text depends on the fonts it is given: the
# desktop's default face sizes Qt's own widgets, and a font that covers a
# script decides whether its characters have a glyph at all. Every test
# therefore runs under a fontconfig file of the build tree that holds just
# the faces scripts/install-deps.sh installs, whatever else the machine
# has; a second one makes Noto Sans the default sans-serif face, as on many
# desktops, for the window tests that must look the same under it; a third
# holds the program's Liberation faces alone, for the tests of characters
# that no font covers.
#
# dorvala_schriften(NAME <name> PAKETE <package>... SANS <family> [NUR_TESTS])
# Writes build/schriften/<name>/fonts.conf: a folder of links to every font
# file of the given Debian packages, its own cache folder, the classic
# Windows names on their metric-compatible faces and <family> as the
# default sans-serif face. Sets DORVALA_SCHRIFTEN_<NAME> to the file. A
# missing package stops the configure step, except with NUR_TESTS (a
# package only the test command installs, so that building and starting
# the program leave the desktop's fonts alone): then
# DORVALA_SCHRIFTEN_<NAME>_FEHLT names it and no file is written.
function(dorvala_schriften)
  cmake_parse_arguments(A "NUR_TESTS" "NAME;SANS" "PAKETE" ${ARGN})
  set(ordner ${CMAKE_BINARY_DIR}/schriften/${A_NAME})
  set(dateien ${ordner}/dateien)
  file(REMOVE_RECURSE ${dateien})
  file(MAKE_DIRECTORY ${dateien} ${ordner}/cache)
  find_program(DORVALA_DPKG_QUERY dpkg-query REQUIRED)
  foreach(paket ${A_PAKETE})
    execute_process(COMMAND ${DORVALA_DPKG_QUERY} -L ${paket}
                    OUTPUT_VARIABLE liste RESULT_VARIABLE fehler ERROR_QUIET)
    if(fehler AND A_NUR_TESTS)
      message(STATUS "Schriftpaket ${paket} fehlt: scripts/test.sh installiert es.")
      set(DORVALA_SCHRIFTEN_${A_NAME}_FEHLT ${paket} PARENT_SCOPE)
      return()
    elseif(fehler)
      message(FATAL_ERROR "Schriftpaket ${paket} fehlt (die Tests brauchen es): scripts/install-deps.sh installiert es.")
    endif()
    # A package update reconfigures: the links follow its files.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS /var/lib/dpkg/info/${paket}.list)
    string(REPLACE "\n" ";" liste "${liste}")
    set(gefunden 0)
    foreach(datei ${liste})
      if(datei MATCHES "\\.(ttf|otf|ttc)$" AND EXISTS ${datei} AND NOT IS_DIRECTORY ${datei})
        get_filename_component(name ${datei} NAME)
        file(CREATE_LINK ${datei} ${dateien}/${name} SYMBOLIC)
        math(EXPR gefunden "${gefunden} + 1")
      endif()
    endforeach()
    if(gefunden EQUAL 0)
      message(FATAL_ERROR "Schriftpaket ${paket} enthält keine Schriftdateien.")
    endif()
  endforeach()
  set(DORVALA_SCHRIFT_DATEIEN ${dateien})
  set(DORVALA_SCHRIFT_CACHE ${ordner}/cache)
  set(DORVALA_SCHRIFT_SANS ${A_SANS})
  configure_file(${PROJECT_SOURCE_DIR}/cmake/schriften.conf.in ${ordner}/fonts.conf @ONLY)
  set(DORVALA_SCHRIFTEN_${A_NAME} ${ordner}/fonts.conf PARENT_SCOPE)

  # The cache is built once with the build, not by each test at its start.
  find_program(DORVALA_FC_CACHE fc-cache)
  if(DORVALA_FC_CACHE)
    if(NOT TARGET dorvala_schriften)
      add_custom_target(dorvala_schriften ALL)
    endif()
    add_custom_target(dorvala_schriften_${A_NAME}
      COMMAND ${CMAKE_COMMAND} -E env FONTCONFIG_FILE=${ordner}/fonts.conf ${DORVALA_FC_CACHE}
      COMMENT "Schriften der Tests (${A_NAME})"
      VERBATIM)
    add_dependencies(dorvala_schriften dorvala_schriften_${A_NAME})
  endif()
endfunction()

# dorvala_test_umgebung(LISTE <variable> [UMGEBUNG <NAME=value>...])
# The environment of every test whose name the ctest variable <variable>
# lists (the TEST_LIST of gtest_discover_tests, filled when ctest reads the
# tests): Qt offscreen, the C.UTF-8 locale, the given variables and, unless
# they name another one, the fonts of the install step. A test list of
# gtest_discover_tests cannot carry several variables in its PROPERTIES
# (the list would be split into further properties), so they are set from
# a file ctest reads after the discovered tests.
function(dorvala_test_umgebung)
  cmake_parse_arguments(A "" "LISTE" "UMGEBUNG" ${ARGN})
  set(umgebung QT_QPA_PLATFORM=offscreen ${A_UMGEBUNG})
  if(NOT A_UMGEBUNG MATCHES "FONTCONFIG_FILE=")
    list(APPEND umgebung FONTCONFIG_FILE=${DORVALA_SCHRIFTEN_standard})
  endif()
  set(datei ${CMAKE_CURRENT_BINARY_DIR}/${A_LISTE}_umgebung.cmake)
  file(WRITE ${datei}
       "if(DEFINED ${A_LISTE})\n"
       "  set_tests_properties(\${${A_LISTE}} PROPERTIES\n"
       "    ENVIRONMENT [==[${umgebung}]==]\n"
       "    ENVIRONMENT_MODIFICATION [==[LC_ALL=set:C.UTF-8]==])\n"
       "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${datei})
endfunction()
