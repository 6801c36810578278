# Layers that the build enforces (the order and the rules: schichtfolge.cmake).
#
# dorvala_schicht(NAME <target> ORDNER <folder below src/> [QT] [LIBS <libraries>...])
#   A static library from every .cpp of one folder, linking LIBS. Every
#   layer that a layer links, through LIBS or any other link made anywhere
#   (directly, through an alias or another library of ours), must stand
#   before it in the order; the configure step fails otherwise, so no cycle
#   can be declared.
# dorvala_programmschicht(NAME <executable> ORDNER <folder> [LIBS ...])
#   The same for an executable that its caller has added.
# dorvala_schichtgruppe(NAME <target> SCHICHTEN <layers>...)
#   An interface library that stands for several layers.
# dorvala_schichten_abschliessen()
#   Called once in the top-level CMakeLists.txt; when that file is done it
#   checks what every layer links against the order and that every file of
#   src/ (but the build files) belongs to a layer, and writes what each
#   layer may include.
#
# Before every build of a layer a check reads every file of its folder: an
# include of a header of a layer it does not build on or of no layer, a path
# with "..", a header of src/ written with <...> and an include that names
# no header in "" or <> fail the build and name the file and line
# (dorvala_includes_pruefen in schichtfolge.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/schichtfolge.cmake)
set(DORVALA_SCHICHTEN_PRUEFUNG ${CMAKE_CURRENT_LIST_DIR}/schichten_pruefen.cmake)
set(DORVALA_SCHICHTEN_TABELLE ${CMAKE_BINARY_DIR}/dorvala_schichten.txt)

function(_dorvala_schicht_pruefung name ordner)
  # Every file of the folder, of whatever ending (hidden ones aside): each
  # is read.
  file(GLOB_RECURSE quellen CONFIGURE_DEPENDS LIST_DIRECTORIES false ${PROJECT_SOURCE_DIR}/src/${ordner}/[!.]*)
  set(marke ${CMAKE_CURRENT_BINARY_DIR}/${name}_schicht.geprueft)
  add_custom_command(
    OUTPUT ${marke}
    COMMAND ${CMAKE_COMMAND} -DSCHICHT=${name} -DORDNER=${ordner} -DTABELLE=${DORVALA_SCHICHTEN_TABELLE}
            -DWURZEL=${PROJECT_SOURCE_DIR}/src -DMARKE=${marke} -P ${DORVALA_SCHICHTEN_PRUEFUNG}
    DEPENDS ${quellen} ${DORVALA_SCHICHTEN_PRUEFUNG} ${DORVALA_SCHICHTEN_TABELLE}
            ${PROJECT_SOURCE_DIR}/cmake/schichtfolge.cmake
    COMMENT "Schicht ${name}: Includes prüfen"
    VERBATIM)
  add_custom_target(${name}_schicht DEPENDS ${marke})
  add_dependencies(${name} ${name}_schicht)
endfunction()

function(dorvala_schicht)
  cmake_parse_arguments(A "QT" "NAME;ORDNER" "LIBS" ${ARGN})
  dorvala_schicht_eintragen(${A_NAME} ${A_ORDNER} ${A_LIBS})
  set(qt)
  if(A_QT)
    set(qt QT)
  endif()
  dorvala_library(NAME ${A_NAME} ${qt} DIRS ${PROJECT_SOURCE_DIR}/src/${A_ORDNER} LIBS ${A_LIBS})
  _dorvala_schicht_pruefung(${A_NAME} ${A_ORDNER})
endfunction()

function(dorvala_programmschicht)
  cmake_parse_arguments(A "" "NAME;ORDNER" "LIBS" ${ARGN})
  dorvala_schicht_eintragen(${A_NAME} ${A_ORDNER} ${A_LIBS})
  if(A_LIBS)
    target_link_libraries(${A_NAME} PRIVATE ${A_LIBS})
  endif()
  _dorvala_schicht_pruefung(${A_NAME} ${A_ORDNER})
endfunction()

function(dorvala_schichtgruppe)
  cmake_parse_arguments(A "" "NAME" "SCHICHTEN" ${ARGN})
  dorvala_schichtgruppe_eintragen(${A_NAME} ${A_SCHICHTEN})
  add_library(${A_NAME} INTERFACE)
  target_link_libraries(${A_NAME} INTERFACE ${A_SCHICHTEN})
endfunction()

# The layers that a target links, as the build has them at the end: its own
# LINK_LIBRARIES and INTERFACE_LINK_LIBRARIES, through generator
# expressions, aliases and any target of ours that is no layer (an interface
# library, a helper library) down to the layers behind it. Imported targets
# (Qt, zlib, libcups) are outside the order; a layer's library file named by
# path or "-l" counts as the layer.
function(_dorvala_gelinkte_schichten ziel out)
  get_property(schichten GLOBAL PROPERTY DORVALA_SCHICHTEN)
  set(gefunden)
  set(gesehen ${ziel})
  set(offen ${ziel})
  while(offen)
    list(POP_FRONT offen t)
    set(eintraege)
    foreach(eigenschaft LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(e ${t} ${eigenschaft})
      if(e)
        list(APPEND eintraege ${e})
      endif()
    endforeach()
    foreach(eintrag IN LISTS eintraege)
      string(REGEX MATCHALL "[A-Za-z0-9_.+-]+(::[A-Za-z0-9_.+-]+)*" namen "${eintrag}")
      foreach(x IN LISTS namen)
        if(x MATCHES "^-l(.+)$")
          if(CMAKE_MATCH_1 IN_LIST schichten)
            set(x ${CMAKE_MATCH_1})
          endif()
        elseif(x MATCHES "^lib(.+)\\.(a|so)$")
          if(CMAKE_MATCH_1 IN_LIST schichten)
            set(x ${CMAKE_MATCH_1})
          endif()
        endif()
        if(TARGET ${x})
          get_target_property(echt ${x} ALIASED_TARGET)
          if(echt)
            set(x ${echt})
          endif()
        endif()
        if(x IN_LIST gesehen)
          continue()
        endif()
        if(x IN_LIST schichten)
          list(APPEND gesehen ${x})
          list(APPEND gefunden ${x})
        elseif(TARGET ${x})
          list(APPEND gesehen ${x})
          get_target_property(importiert ${x} IMPORTED)
          if(NOT importiert)
            list(APPEND offen ${x})
          endif()
        endif()
      endforeach()
    endforeach()
  endwhile()
  set(${out} ${gefunden} PARENT_SCOPE)
endfunction()

# Called where every layer is declared; the check itself runs when the
# top-level CMakeLists.txt is done, so that it sees every link made until
# then, wherever it was made.
function(dorvala_schichten_abschliessen)
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _dorvala_schichten_abschliessen_jetzt)
endfunction()

function(_dorvala_schichten_abschliessen_jetzt)
  # What a layer builds on is what it links, not only what its LIBS say.
  get_property(schichten GLOBAL PROPERTY DORVALA_SCHICHTEN)
  foreach(s ${schichten})
    _dorvala_gelinkte_schichten(${s} auf)
    set_property(GLOBAL PROPERTY DORVALA_SCHICHT_AUF_${s} "${auf}")
  endforeach()
  dorvala_schichten_pruefen(fehler erlaubt)
  # Every file of src/ (of whatever ending, but the build files) belongs to
  # a layer.
  set(schicht_ordner)
  foreach(s ${schichten})
    get_property(o GLOBAL PROPERTY DORVALA_SCHICHT_ORDNER_${s})
    list(APPEND schicht_ordner ${o})
  endforeach()
  file(GLOB_RECURSE alle LIST_DIRECTORIES false RELATIVE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/src/[!.]*)
  foreach(datei ${alle})
    get_filename_component(name "${datei}" NAME)
    dorvala_quelle_ausnehmen("${name}" ausgenommen)
    if(ausgenommen)
      continue()
    endif()
    set(gefunden OFF)
    foreach(o ${schicht_ordner})
      string(LENGTH "${o}/" n)
      string(SUBSTRING "${datei}" 0 ${n} anfang)
      if(anfang STREQUAL "${o}/")
        set(gefunden ON)
        break()
      endif()
    endforeach()
    if(NOT gefunden)
      string(APPEND fehler "  src/${datei} gehört zu keiner Schicht\n")
    endif()
  endforeach()
  if(fehler)
    # Where a layer that links too far up is declared and linked.
    set(orte "")
    foreach(s ${schichten})
      if(fehler MATCHES "\n  ${s} \\(" OR fehler MATCHES "^  ${s} \\(")
        _dorvala_link_orte(${s} o)
        string(APPEND orte "${o}")
      endif()
    endforeach()
    if(orte)
      set(orte "Wo diese Schichten erklärt und gelinkt werden:\n${orte}")
    endif()
    message(FATAL_ERROR "Die Schichten von src/ verletzen ihre Folge:\n${fehler}${orte}")
  endif()
  file(CONFIGURE OUTPUT ${DORVALA_SCHICHTEN_TABELLE} CONTENT "${erlaubt}" @ONLY)
endfunction()

# The lines of the project's build files (every CMakeLists.txt, cmake/*.cmake)
# that declare a layer or link it (target_link_libraries with the layer
# first), as "  <file>:<line>: <text>" lines; read only when the order is
# broken.
function(_dorvala_link_orte schicht out)
  string(ASCII 1 k_sem)
  string(ASCII 2 k_auf)
  string(ASCII 3 k_zu)
  string(REGEX REPLACE "([.+])" "\\\\\\1" muster "${schicht}")
  set(muster "(target_link_libraries|dorvala_schicht|dorvala_programmschicht)[ \t]*\\([ \t]*(NAME[ \t]+)?${muster}([ \t)]|$)")
  file(GLOB_RECURSE dateien LIST_DIRECTORIES false ${PROJECT_SOURCE_DIR}/CMakeLists.txt)
  file(GLOB hilfen LIST_DIRECTORIES false ${PROJECT_SOURCE_DIR}/cmake/*.cmake)
  list(APPEND dateien ${hilfen})
  set(orte "")
  foreach(datei ${dateien})
    string(FIND "${datei}" "${CMAKE_BINARY_DIR}/" im_bau)
    if(im_bau EQUAL 0 OR datei MATCHES "/CMakeFiles/")
      continue()
    endif()
    file(READ "${datei}" inhalt)
    if(NOT inhalt MATCHES "${muster}")
      continue()
    endif()
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} "${datei}")
    string(REPLACE ";" "${k_sem}" inhalt "${inhalt}")
    string(REPLACE "[" "${k_auf}" inhalt "${inhalt}")
    string(REPLACE "]" "${k_zu}" inhalt "${inhalt}")
    string(REPLACE "\\" "/" inhalt "${inhalt}")
    string(REPLACE "\n" ";" zeilen "${inhalt}")
    set(nr 0)
    foreach(zeile IN LISTS zeilen)
      math(EXPR nr "${nr} + 1")
      if(zeile MATCHES "${muster}")
        string(STRIP "${zeile}" zeile)
        string(REPLACE "${k_sem}" ";" zeile "${zeile}")
        string(REPLACE "${k_auf}" "[" zeile "${zeile}")
        string(REPLACE "${k_zu}" "]" zeile "${zeile}")
        string(APPEND orte "  ${rel}:${nr}: ${zeile}\n")
      endif()
    endforeach()
  endforeach()
  set(${out} "${orte}" PARENT_SCOPE)
endfunction()
