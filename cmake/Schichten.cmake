# Layers that the build enforces.
#
# dorvala_schicht(NAME <target> ORDNER <folder below src/> [QT]
#                 [UNTER <layer target>...] [LIBS <other libraries>...])
# A static library from every .cpp of one folder, built on the layers
# named in UNTER. A layer may only name layers declared before it, so the
# layers cannot form a cycle. A check runs before every build of the
# library: a source of the folder that includes a header of a layer that
# is not below it (directly or through another layer) fails the build and
# names the file and line.
set(DORVALA_SCHICHTEN_PRUEFUNG ${CMAKE_CURRENT_LIST_DIR}/schichten_pruefen.cmake)

function(dorvala_schicht)
  cmake_parse_arguments(A "QT" "NAME;ORDNER" "UNTER;LIBS" ${ARGN})
  get_property(bekannt GLOBAL PROPERTY DORVALA_SCHICHTEN)
  if(A_NAME IN_LIST bekannt)
    message(FATAL_ERROR "Schicht ${A_NAME} ist zweimal erklärt")
  endif()
  # The folders this layer may include from: its own and those of every
  # layer below it.
  set(erlaubt ${A_ORDNER})
  foreach(u ${A_UNTER})
    if(NOT u IN_LIST bekannt)
      message(FATAL_ERROR "Schicht ${A_NAME}: ${u} ist keine vorher erklärte Schicht "
                          "(eine Schicht steht nur auf Schichten, die vor ihr erklärt sind)")
    endif()
    get_property(darunter GLOBAL PROPERTY DORVALA_SCHICHT_ORDNER_${u})
    list(APPEND erlaubt ${darunter})
  endforeach()
  list(REMOVE_DUPLICATES erlaubt)
  set_property(GLOBAL PROPERTY DORVALA_SCHICHT_ORDNER_${A_NAME} ${erlaubt})
  set_property(GLOBAL APPEND PROPERTY DORVALA_SCHICHTEN ${A_NAME})
  set_property(GLOBAL APPEND PROPERTY DORVALA_SCHICHTEN_ORDNER ${A_ORDNER})

  set(qt)
  if(A_QT)
    set(qt QT)
  endif()
  dorvala_library(NAME ${A_NAME} ${qt} DIRS ${PROJECT_SOURCE_DIR}/src/${A_ORDNER} LIBS ${A_UNTER} ${A_LIBS})

  file(GLOB_RECURSE quellen CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${A_ORDNER}/*.cpp
       ${PROJECT_SOURCE_DIR}/src/${A_ORDNER}/*.h)
  set(marke ${CMAKE_CURRENT_BINARY_DIR}/${A_NAME}_schicht.geprueft)
  string(REPLACE ";" "," erlaubt_liste "${erlaubt}")
  add_custom_command(
    OUTPUT ${marke}
    COMMAND ${CMAKE_COMMAND} -DSCHICHT=${A_NAME} -DORDNER=${A_ORDNER} -DERLAUBT=${erlaubt_liste}
            -DWURZEL=${PROJECT_SOURCE_DIR}/src -DMARKE=${marke} -P ${DORVALA_SCHICHTEN_PRUEFUNG}
    DEPENDS ${quellen} ${DORVALA_SCHICHTEN_PRUEFUNG}
    COMMENT "Schicht ${A_NAME}: Includes prüfen"
    VERBATIM)
  add_custom_target(${A_NAME}_schicht DEPENDS ${marke})
  add_dependencies(${A_NAME} ${A_NAME}_schicht)
endfunction()
