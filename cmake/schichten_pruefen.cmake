cmake_minimum_required(VERSION 3.25)
# Run by the build before a layer is compiled (see Schichten.cmake): fails
# when a source of the layer includes what the layer may not.
#   -DSCHICHT=<target> -DORDNER=<folder> -DTABELLE=<what each layer may include>
#   -DWURZEL=<src folder> -DMARKE=<file written on success>
include(${CMAKE_CURRENT_LIST_DIR}/schichtfolge.cmake)
file(STRINGS ${TABELLE} zeilen)
set(erlaubt "")
foreach(zeile ${zeilen})
  if(zeile MATCHES "^${ORDNER}=(.*)$")
    string(REPLACE "," ";" erlaubt "${CMAKE_MATCH_1}")
  endif()
endforeach()
if(NOT erlaubt)
  message(FATAL_ERROR "Schicht ${SCHICHT}: src/${ORDNER} steht nicht in ${TABELLE}")
endif()
dorvala_includes_pruefen(fehler ${WURZEL} ${ORDNER} "${erlaubt}")
if(fehler)
  message(FATAL_ERROR "Schicht ${SCHICHT} (src/${ORDNER}) bindet ein, was sie nicht darf "
                      "(erlaubt: ${erlaubt}):\n${fehler}")
endif()
file(WRITE ${MARKE} "")
