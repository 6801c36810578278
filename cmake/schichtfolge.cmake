# The layer order of all of src/ and its checks, without targets: the build
# (Schichten.cmake) and the check's own test (tests/schichten) use the same
# functions, the test in script mode.
#
# Every folder of src/ with sources is one layer. A layer builds only on
# layers that stand before it in DORVALA_SCHICHTFOLGE, so the layers cannot
# form a cycle, and its sources include headers only from its own folder and
# from the folders of the layers it builds on, directly or through another
# layer.
set(DORVALA_SCHICHTFOLGE
    core
    platform/ports
    platform/qt
    print/core
    print/druckfelder
    print/qt
    startup/core
    startup/qt
    rent_register/core
    rent_register/qt
    contract/types
    contract/field_model
    contract/state
    contract/data
    contract/commands
    contract/editing
    contract/form_logic
    layout_editor/core
    layout_editor/qt
    contract/form
    app)

# dorvala_schicht_eintragen(<target> <folder> <libraries>...)
# Records a layer: its target, its folder below src/ and what it links. A
# library whose name starts with dorvala_ is a layer (or a group of layers,
# see dorvala_schichtgruppe_eintragen); anything else (Qt, zlib, libcups) is
# outside the order.
function(dorvala_schicht_eintragen name ordner)
  get_property(bekannt GLOBAL PROPERTY DORVALA_SCHICHTEN)
  if(name IN_LIST bekannt)
    message(FATAL_ERROR "Schicht ${name} ist zweimal erklärt")
  endif()
  set(auf)
  foreach(lib ${ARGN})
    if(lib MATCHES "^dorvala_")
      list(APPEND auf ${lib})
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY DORVALA_SCHICHTEN ${name})
  set_property(GLOBAL PROPERTY DORVALA_SCHICHT_ORDNER_${name} ${ordner})
  set_property(GLOBAL PROPERTY DORVALA_SCHICHT_AUF_${name} "${auf}")
endfunction()

# dorvala_schichtgruppe_eintragen(<target> <layer targets>...)
# A name for several layers together (an interface library): who builds on it
# builds on each of them.
function(dorvala_schichtgruppe_eintragen name)
  set_property(GLOBAL APPEND PROPERTY DORVALA_SCHICHTGRUPPEN ${name})
  set_property(GLOBAL PROPERTY DORVALA_SCHICHTGRUPPE_${name} "${ARGN}")
endfunction()

# The layers that a layer or group name stands for.
function(_dorvala_schichten_von name out)
  get_property(gruppen GLOBAL PROPERTY DORVALA_SCHICHTGRUPPEN)
  if(name IN_LIST gruppen)
    get_property(glieder GLOBAL PROPERTY DORVALA_SCHICHTGRUPPE_${name})
    set(${out} ${glieder} PARENT_SCOPE)
  else()
    set(${out} ${name} PARENT_SCOPE)
  endif()
endfunction()

# dorvala_erlaubte_ordner(<layer> <result variable>)
# The folders a layer's sources may include from: its own and, transitively,
# those of the layers it builds on (a group stands for its layers). Only a
# layer that stands before the one building on it is followed: a link too
# far up, which the order check refuses, grants no folder, and the walk
# ends even before the order is checked.
function(dorvala_erlaubte_ordner schicht out)
  set(offen ${schicht})
  set(gesehen)
  set(erlaubt)
  while(offen)
    list(POP_FRONT offen x)
    if(x IN_LIST gesehen)
      continue()
    endif()
    list(APPEND gesehen ${x})
    get_property(x_ordner GLOBAL PROPERTY DORVALA_SCHICHT_ORDNER_${x})
    list(APPEND erlaubt ${x_ordner})
    list(FIND DORVALA_SCHICHTFOLGE "${x_ordner}" x_platz)
    get_property(auf GLOBAL PROPERTY DORVALA_SCHICHT_AUF_${x})
    foreach(a ${auf})
      _dorvala_schichten_von(${a} glieder)
      foreach(g ${glieder})
        get_property(g_ordner GLOBAL PROPERTY DORVALA_SCHICHT_ORDNER_${g})
        list(FIND DORVALA_SCHICHTFOLGE "${g_ordner}" g_platz)
        if(g_platz GREATER_EQUAL 0 AND g_platz LESS x_platz)
          list(APPEND offen ${g})
        endif()
      endforeach()
    endforeach()
  endwhile()
  list(REMOVE_DUPLICATES erlaubt)
  set(${out} ${erlaubt} PARENT_SCOPE)
endfunction()

# dorvala_schichten_pruefen(<text variable> <allowed variable>)
# Checks every recorded layer against the order. Sets <text variable> to the
# faults found (empty when none) and <allowed variable> to one line per
# layer, "<folder>=<folder>,<folder>...": the folders its sources may include
# from.
function(dorvala_schichten_pruefen fehler_var erlaubt_var)
  get_property(schichten GLOBAL PROPERTY DORVALA_SCHICHTEN)
  set(fehler "")
  set(ordner_gesehen)
  foreach(s ${schichten})
    get_property(ordner GLOBAL PROPERTY DORVALA_SCHICHT_ORDNER_${s})
    list(FIND DORVALA_SCHICHTFOLGE ${ordner} platz)
    if(platz LESS 0)
      string(APPEND fehler "  ${s}: der Ordner src/${ordner} steht nicht in der Schichtfolge\n")
      continue()
    endif()
    if(ordner IN_LIST ordner_gesehen)
      string(APPEND fehler "  ${s}: der Ordner src/${ordner} gehört schon einer anderen Schicht\n")
    endif()
    list(APPEND ordner_gesehen ${ordner})
    get_property(auf GLOBAL PROPERTY DORVALA_SCHICHT_AUF_${s})
    foreach(a ${auf})
      _dorvala_schichten_von(${a} glieder)
      foreach(g ${glieder})
        if(NOT g IN_LIST schichten)
          string(APPEND fehler "  ${s}: ${g} ist keine erklärte Schicht\n")
          continue()
        endif()
        get_property(g_ordner GLOBAL PROPERTY DORVALA_SCHICHT_ORDNER_${g})
        list(FIND DORVALA_SCHICHTFOLGE ${g_ordner} g_platz)
        if(NOT g_platz LESS platz)
          string(APPEND fehler "  ${s} (src/${ordner}) baut auf ${g} (src/${g_ordner}), das in der "
                               "Schichtfolge nicht vor ihr steht\n")
        endif()
      endforeach()
    endforeach()
  endforeach()

  # What each layer may include.
  set(zeilen "")
  if(fehler STREQUAL "")
    foreach(s ${schichten})
      get_property(ordner GLOBAL PROPERTY DORVALA_SCHICHT_ORDNER_${s})
      dorvala_erlaubte_ordner(${s} erlaubt)
      string(REPLACE ";" "," erlaubt "${erlaubt}")
      string(APPEND zeilen "${ordner}=${erlaubt}\n")
    endforeach()
  endif()
  set(${fehler_var} "${fehler}" PARENT_SCOPE)
  set(${erlaubt_var} "${zeilen}" PARENT_SCOPE)
endfunction()

# dorvala_quelle_ausnehmen(<file name> <result variable>)
# Whether a file of a layer folder is no source: the build files
# (CMakeLists.txt, *.cmake), whose comment lines start with "#", and hidden
# files (an editor's copies), which no include may name. Every other file,
# of whatever ending, is read.
function(dorvala_quelle_ausnehmen name ergebnis_var)
  if(name STREQUAL "CMakeLists.txt" OR name MATCHES "\\.cmake$" OR name MATCHES "^\\.")
    set(${ergebnis_var} TRUE PARENT_SCOPE)
  else()
    set(${ergebnis_var} FALSE PARENT_SCOPE)
  endif()
endfunction()

# dorvala_includes_pruefen(<text variable> <src folder> <folder> <allowed folders>)
# The include lines of every file of one layer folder and its subfolders
# (every ending but the build files) against what the layer may include. A
# line is read as the preprocessor reads it: lines joined at a backslash at
# their end, a lone CR ending a line, comments between "#" and the
# directive, "%:" for "#", include_next and import. Refused, each with the
# file and line:
#  - an include line that names no header as "..." or <...> (a macro);
#  - a path with "..": a header is named from src/ or from its own folder;
#  - a header of another layer's folder that is not in <allowed folders>;
#  - a header below src/ that no layer owns;
#  - a header of src/ written with <...>: that spelling is for system and
#    library headers;
#  - a hidden header (name starting with "."), which the check does not read;
#  - a file the check cannot read whole (a NUL byte, control codes 1 to 5).
# A quoted path is looked up as the compiler does: in the file's own folder,
# then from src/; it is normalised ("./", "//") before its owner is looked
# up. A header is owned by the layer with the longest folder that starts its
# path; a path that starts with no layer folder and names no file below
# src/ is not src/'s.
# One line of a file of dorvala_includes_pruefen, its backslash joins marked
# and the characters a list cannot hold stood in for: sets <result variable>
# to why the line is refused, empty when it is no include or a good one.
# Reads the variables of dorvala_includes_pruefen.
function(_dorvala_include_urteil logisch ergebnis_var)
  set(${ergebnis_var} "" PARENT_SCOPE)
  string(REPLACE "${k_naht}" "" logisch "${logisch}")
  # A comment counts as one blank. A directive may also follow the end of a
  # comment begun on an earlier line.
  string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" " " ohne "${logisch}")
  if(NOT ohne MATCHES "(^|\\*/)[${ws}]*(#|%:)[${ws}]*([A-Za-z_][A-Za-z0-9_]*)(.*)$")
    return()
  endif()
  set(rest "${CMAKE_MATCH_4}")
  if(NOT CMAKE_MATCH_3 MATCHES "^(include|include_next|import)$")
    return()
  endif()
  string(STRIP "${logisch}" gezeigt)
  _dorvala_zurueck(gezeigt)
  string(REGEX REPLACE "^[${ws}]+" "" rest "${rest}")
  if(rest MATCHES "^<([^>]*)>")
    set(winkel TRUE)
  elseif(rest MATCHES "^\"([^\"]*)\"")
    set(winkel FALSE)
  else()
    set(${ergebnis_var} "${gezeigt} (ein Header steht in \"\" oder <>, nicht hinter einem Makro)" PARENT_SCOPE)
    return()
  endif()
  set(pfad "${CMAKE_MATCH_1}")
  _dorvala_zurueck(pfad)
  if(pfad MATCHES "(^|/)\\.\\.(/|$)")
    set(${ergebnis_var} "${gezeigt} (ein Header wird von src/ aus genannt, nicht mit ..)" PARENT_SCOPE)
    return()
  endif()
  # The path below src/ that the compiler finds: a quoted one first in the
  # file's own folder.
  cmake_path(SET norm NORMALIZE "${pfad}")
  if(norm MATCHES "(^|/)\\.[^/]")
    set(${ergebnis_var} "${gezeigt} (ein versteckter Header wird nicht geprüft und nicht eingebunden)" PARENT_SCOPE)
    return()
  endif()
  if(IS_ABSOLUTE "${norm}")
    string(FIND "${norm}" "${wurzel}/" p)
    if(NOT p EQUAL 0)
      return()
    endif()
    file(RELATIVE_PATH ziel "${wurzel}" "${norm}")
  elseif(NOT winkel AND EXISTS "${dateiordner}/${norm}" AND NOT IS_DIRECTORY "${dateiordner}/${norm}")
    cmake_path(SET eigen NORMALIZE "${dateiordner}/${norm}")
    file(RELATIVE_PATH ziel "${wurzel}" "${eigen}")
  else()
    set(ziel "${norm}")
  endif()
  set(vorhanden FALSE)
  if(EXISTS "${wurzel}/${ziel}" AND NOT IS_DIRECTORY "${wurzel}/${ziel}")
    set(vorhanden TRUE)
  endif()
  if(winkel)
    if(vorhanden)
      set(${ergebnis_var} "${gezeigt} (ein Header des Programms steht in \"\", nicht in <>)" PARENT_SCOPE)
    endif()
    return()
  endif()
  # The owner: the longest layer folder that the path starts with.
  set(besitzer "")
  set(kopf "${ziel}")
  while(kopf MATCHES "^(.+)/[^/]*$")
    set(kopf "${CMAKE_MATCH_1}")
    if(kopf IN_LIST DORVALA_SCHICHTFOLGE)
      set(besitzer "${kopf}")
      break()
    endif()
  endwhile()
  if(besitzer AND NOT besitzer IN_LIST erlaubt)
    set(${ergebnis_var} "${gezeigt} (Schicht src/${besitzer} steht nicht unter src/${ordner})" PARENT_SCOPE)
  elseif(NOT besitzer AND vorhanden)
    set(${ergebnis_var} "${gezeigt} (src/${ziel} gehört zu keiner Schicht)" PARENT_SCOPE)
  endif()
endfunction()

# The stood-in characters of a line back in place.
macro(_dorvala_zurueck var)
  string(REPLACE "${k_sem}" ";" ${var} "${${var}}")
  string(REPLACE "${k_auf}" "[" ${var} "${${var}}")
  string(REPLACE "${k_zu}" "]" ${var} "${${var}}")
  string(REPLACE "${k_rueck}" "\\" ${var} "${${var}}")
endmacro()

function(dorvala_includes_pruefen fehler_var wurzel ordner erlaubt)
  # Stand-ins for the characters a CMake list cannot hold, while a file is
  # taken apart into lines, and the mark of a joined line; a file that
  # holds them is refused.
  string(ASCII 1 k_sem)
  string(ASCII 2 k_auf)
  string(ASCII 3 k_zu)
  string(ASCII 4 k_rueck)
  string(ASCII 5 k_naht)
  string(ASCII 11 vt)
  string(ASCII 12 ff)
  string(ASCII 239 187 191 bom)
  set(ws " \t${vt}${ff}")
  cmake_path(SET wurzel NORMALIZE "${wurzel}")
  string(REGEX REPLACE "/$" "" wurzel "${wurzel}")
  set(fehler "")
  file(GLOB_RECURSE quellen LIST_DIRECTORIES false "${wurzel}/${ordner}/[!.]*")
  foreach(datei IN LISTS quellen)
    get_filename_component(name "${datei}" NAME)
    dorvala_quelle_ausnehmen("${name}" ausgenommen)
    if(ausgenommen)
      continue()
    endif()
    file(RELATIVE_PATH rel "${wurzel}" "${datei}")
    get_filename_component(dateiordner "${datei}" DIRECTORY)
    file(READ "${datei}" inhalt)
    file(SIZE "${datei}" groesse)
    string(LENGTH "${inhalt}" laenge)
    if(NOT laenge EQUAL groesse)
      string(APPEND fehler "  src/${rel}: enthält ein NUL-Byte; die Prüfung liest die Datei nicht weiter\n")
      continue()
    endif()
    if(inhalt MATCHES "[${k_sem}${k_auf}${k_zu}${k_rueck}${k_naht}]")
      string(APPEND fehler "  src/${rel}: enthält ein Steuerzeichen (Code 1 bis 5), das die Prüfung nicht liest\n")
      continue()
    endif()
    if(NOT inhalt MATCHES "#|%:")
      continue()
    endif()
    string(FIND "${inhalt}" "${bom}" p)
    if(p EQUAL 0)
      string(SUBSTRING "${inhalt}" 3 -1 inhalt)
    endif()
    string(REPLACE "\r\n" "\n" inhalt "${inhalt}")
    string(REPLACE "\r" "\n" inhalt "${inhalt}")
    string(REPLACE ";" "${k_sem}" inhalt "${inhalt}")
    string(REPLACE "[" "${k_auf}" inhalt "${inhalt}")
    string(REPLACE "]" "${k_zu}" inhalt "${inhalt}")
    string(REPLACE "\\" "${k_rueck}" inhalt "${inhalt}")
    # A backslash at the end of a line (blanks after it too) joins the next
    # line; the join is marked, so that the lines can still be counted.
    string(REGEX REPLACE "${k_rueck}[${ws}]*\n" "${k_naht}" inhalt "${inhalt}")
    string(REPLACE "\n" ";" zeilen "${inhalt}")
    # First only the lines that can be directives; the lines are counted
    # only in a file that holds a refused one.
    set(kandidaten ${zeilen})
    list(FILTER kandidaten INCLUDE REGEX "#|%:")
    set(verweigert FALSE)
    foreach(logisch IN LISTS kandidaten)
      _dorvala_include_urteil("${logisch}" urteil)
      if(urteil)
        set(verweigert TRUE)
        break()
      endif()
    endforeach()
    if(NOT verweigert)
      continue()
    endif()
    set(nr 0)
    foreach(logisch IN LISTS zeilen)
      math(EXPR nr "${nr} + 1")
      set(anfang ${nr})
      if(logisch MATCHES "${k_naht}")
        string(REGEX MATCHALL "${k_naht}" naehte "${logisch}")
        list(LENGTH naehte n)
        math(EXPR nr "${nr} + ${n}")
      endif()
      if(logisch MATCHES "#|%:")
        _dorvala_include_urteil("${logisch}" urteil)
        if(urteil)
          string(APPEND fehler "  src/${rel}:${anfang}: ${urteil}\n")
        endif()
      endif()
    endforeach()
  endforeach()
  set(${fehler_var} "${fehler}" PARENT_SCOPE)
endfunction()
