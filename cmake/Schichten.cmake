# Layers that the build enforces (the order and the rules: schichtfolge.cmake).
#
# dorvala_schicht(NAME <target> ORDNER <folder below src/> [QT] [LIBS <libraries>...])
#   A static library from every .cpp of one folder, linking LIBS. Every
#   dorvala_ library in LIBS is a layer that must stand before this one in
#   the order; the configure step fails otherwise, so LIBS cannot declare a
#   cycle.
# dorvala_programmschicht(NAME <executable> ORDNER <folder> [LIBS ...])
#   The same for an executable that its caller has added.
# dorvala_schichtgruppe(NAME <target> SCHICHTEN <layers>...)
#   An interface library that stands for several layers.
# dorvala_schichten_abschliessen()
#   Called once at the end of the top-level CMakeLists.txt: checks every
#   layer against the order and that every folder of src/ with sources
#   belongs to a layer, and writes what each layer may include.
#
# Before every build of a layer a check reads its sources: an include of a
# header of a layer it does not build on, a path with "..", and a header of
# src/ written with <...> fail the build and name the file and line.
include(${CMAKE_CURRENT_LIST_DIR}/schichtfolge.cmake)
set(DORVALA_SCHICHTEN_PRUEFUNG ${CMAKE_CURRENT_LIST_DIR}/schichten_pruefen.cmake)
set(DORVALA_SCHICHTEN_TABELLE ${CMAKE_BINARY_DIR}/dorvala_schichten.txt)

function(_dorvala_schicht_pruefung name ordner)
  file(GLOB_RECURSE quellen CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${ordner}/*.cpp
       ${PROJECT_SOURCE_DIR}/src/${ordner}/*.h)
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

function(dorvala_schichten_abschliessen)
  dorvala_schichten_pruefen(fehler erlaubt)
  # Every folder of src/ that holds sources belongs to a layer.
  get_property(schichten GLOBAL PROPERTY DORVALA_SCHICHTEN)
  set(schicht_ordner)
  foreach(s ${schichten})
    get_property(o GLOBAL PROPERTY DORVALA_SCHICHT_ORDNER_${s})
    list(APPEND schicht_ordner ${o})
  endforeach()
  file(GLOB_RECURSE alle RELATIVE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/src/*.cpp
       ${PROJECT_SOURCE_DIR}/src/*.h)
  foreach(datei ${alle})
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
    message(FATAL_ERROR "Die Schichten von src/ verletzen ihre Folge:\n${fehler}")
  endif()
  file(CONFIGURE OUTPUT ${DORVALA_SCHICHTEN_TABELLE} CONTENT "${erlaubt}" @ONLY)
endfunction()
