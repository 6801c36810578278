cmake_minimum_required(VERSION 3.25)
# Run by the build (see Schichten.cmake): fails when a source of the layer
# in ORDNER includes a header of a layered folder outside ERLAUBT.
#   -DSCHICHT=<target> -DORDNER=<folder> -DERLAUBT=<folder>,<folder>...
#   -DWURZEL=<src folder> -DMARKE=<file written on success>
string(REPLACE "," ";" erlaubt "${ERLAUBT}")
# The layers beside this one: the folders next to ORDNER (contract/<layer>).
get_filename_component(eltern ${ORDNER} DIRECTORY)
file(GLOB ebenen LIST_DIRECTORIES true RELATIVE ${WURZEL} ${WURZEL}/${eltern}/*)
file(GLOB_RECURSE quellen ${WURZEL}/${ORDNER}/*.cpp ${WURZEL}/${ORDNER}/*.h)
set(fehler "")
foreach(datei ${quellen})
  file(STRINGS ${datei} zeilen REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(zeile ${zeilen})
    if(zeile MATCHES "#[ \t]*include[ \t]*\"([^\"]+)/[^/\"]+\"")
      set(ziel ${CMAKE_MATCH_1})
      if(ziel IN_LIST ebenen AND NOT ziel IN_LIST erlaubt)
        file(RELATIVE_PATH rel ${WURZEL} ${datei})
        string(APPEND fehler "  src/${rel}: ${zeile}\n")
      endif()
    endif()
  endforeach()
endforeach()
if(fehler)
  message(FATAL_ERROR "Schicht ${SCHICHT} (src/${ORDNER}) bindet Header einer Schicht ein, die nicht unter ihr "
                      "steht (erlaubt: ${erlaubt}):\n${fehler}")
endif()
file(WRITE ${MARKE} "")
