cmake_minimum_required(VERSION 3.25)
# The layer check against planted faults, in script mode:
#   cmake -DQUELLE=<source folder> -DARBEIT=<scratch folder> -P schichten_test.cmake
# Each case writes one include into a small tree laid out like src/ and
# expects the check to refuse it or let it pass; then the order of the
# libraries is checked with a cycle and a forward reference planted.
include(${QUELLE}/cmake/schichtfolge.cmake)

set(bestanden 0)
set(fehlgeschlagen 0)
# ergebnis(<case> <ok>): ok is a true or false constant.
macro(ergebnis name ok)
  if(${ok})
    math(EXPR bestanden "${bestanden} + 1")
    message(STATUS "ok      ${name}")
  else()
    math(EXPR fehlgeschlagen "${fehlgeschlagen} + 1")
    message(STATUS "FEHLER  ${name}")
  endif()
endmacro()

# urteil(<refused JA|NEIN> <faults found> <result variable>): whether the
# check did what the case expects.
function(urteil verweigert fehler ergebnis_var)
  set(ok FALSE)
  if(verweigert STREQUAL "JA" AND NOT fehler STREQUAL "")
    set(ok TRUE)
  elseif(verweigert STREQUAL "NEIN" AND fehler STREQUAL "")
    set(ok TRUE)
  endif()
  set(${ergebnis_var} ${ok} PARENT_SCOPE)
endfunction()

# folder | file | lines | allowed folders | refused: the line it is named
# with, or NEIN. The file holds "// planted", the lines, "int a;"; every
# case tree also holds src/core/text.h, src/contract/lose.h (a folder that
# is no layer) and src/contract/types/unter/x.h.
set(faelle
  "core|a.cpp|#include \"contract/types/form_def.h\"|core|2"
  "print/core|a.cpp|#include \"contract/state/vertrag_zustand.h\"|print/core,core,platform/ports|2"
  "contract/types|a.cpp|#include \"print/core/dokument.h\"|contract/types,core|2"
  "layout_editor/core|a.cpp|#include \"contract/form_logic/x.h\"|layout_editor/core,contract/field_model,contract/types,core,platform/ports|2"
  "contract/types|a.cpp|#include <core/text.h>|contract/types,core|2"
  "contract/types|a.cpp|#include <core//text.h>|contract/types,core|2"
  "contract/types|a.cpp|#include \"../../core/text.h\"|contract/types,core|2"
  "contract/types|a.cpp|#  include \"../types/form_def.h\"|contract/types,core|2"
  "print/qt|a.cpp|#include \"platform/ports/testing/x.h\"|print/qt,print/core,core|2"
  # spellings of one path
  "contract/types|a.cpp|#include \"./contract/commands/befehle.h\"|contract/types,core|2"
  "contract/types|a.cpp|#include \"contract//commands/befehle.h\"|contract/types,core|2"
  "contract/types|a.cpp|#include \"contract/./commands/befehle.h\"|contract/types,core|2"
  # a header that no layer owns, and a header named by no "" or <>
  "contract/types|a.cpp|#include \"contract/lose.h\"|contract/types,core|2"
  "contract/types|a.cpp|#define MAKRO \"contract/commands/befehle.h\"\n#include MAKRO|contract/types,core|3"
  "contract/types|a.cpp|#include \\\n  \"contract/commands/befehle.h\"|contract/types,core|2"
  # every file ending is read
  "core|a.hpp|#include \"contract/types/form_def.h\"|core|2"
  "core|a.inc|#include \"contract/types/form_def.h\"|core|2"
  "core|ohne_endung|#include \"contract/types/form_def.h\"|core|2"
  # the directive as the preprocessor reads it
  "contract/types|a.cpp|%:include \"contract/commands/befehle.h\"|contract/types,core|2"
  "contract/types|a.cpp|#/* x */include \"contract/commands/befehle.h\"|contract/types,core|2"
  "contract/types|a.cpp|/* x */ #include \"contract/commands/befehle.h\"|contract/types,core|2"
  "contract/types|a.cpp|/* x\n*/ #include \"contract/commands/befehle.h\"|contract/types,core|3"
  "contract/types|a.cpp|#inc\\\nlude \"contract/commands/befehle.h\"|contract/types,core|2"
  "contract/types|a.cpp|#include_next \"contract/commands/befehle.h\"|contract/types,core|2"
  "contract/types|a.cpp|#import \"contract/commands/befehle.h\"|contract/types,core|2"
  "contract/types|a.cpp|int b\r#include \"contract/commands/befehle.h\"|contract/types,core|3"
  "contract/types|a.cpp|int b\n\n  #include \"contract/commands/befehle.h\" // [x]|contract/types,core|4"
  # a hidden file is not read, so it may not be included
  "contract/types|a.cpp|#include \".versteckt.h\"|contract/types,core|2"
  "contract/types|a.cpp|#include \"unter/.versteckt.h\"|contract/types,core|2"
  # allowed
  "contract/types|a.cpp|#include \"core/text.h\"|contract/types,core|NEIN"
  "contract/types|a.cpp|#include \"form_def.h\"|contract/types,core|NEIN"
  "contract/types|a.cpp|#include \"./form_def.h\"|contract/types,core|NEIN"
  "contract/types|a.cpp|#include \"unter/x.h\"|contract/types,core|NEIN"
  "contract/types|unter/b.h|#include \"x.h\"|contract/types,core|NEIN"
  "contract/types|a.cpp|#include <string>|contract/types,core|NEIN"
  "print/qt|a.cpp|#include <QtGui/QFont>|print/qt,print/core,core|NEIN"
  "print/qt|a.cpp|#include \"platform/ports/testing/x.h\"|print/qt,platform/ports,core|NEIN"
  "contract/types|a.cpp|// #include MAKRO|contract/types,core|NEIN"
  "contract/types|a.cpp|const char* s = \"#include <core/text.h>\"|contract/types,core|NEIN"
  "contract/types|a.cpp|#define X(a) a \\\n  b|contract/types,core|NEIN"
  "contract/types|CMakeLists.txt|# include what the layer needs|contract/types,core|NEIN"
  "contract/types|.a.cpp.swp|#include \"contract/commands/befehle.h\"|contract/types,core|NEIN")
set(nr 0)
foreach(fall IN LISTS faelle)
  string(REPLACE "|" ";" teile "${fall}")
  list(GET teile 0 ordner)
  list(GET teile 1 datei)
  list(GET teile 2 zeile)
  list(GET teile 3 erlaubt)
  list(GET teile 4 erwartet)
  string(REPLACE "," ";" erlaubt "${erlaubt}")
  math(EXPR nr "${nr} + 1")
  set(wurzel ${ARBEIT}/fall${nr})
  file(REMOVE_RECURSE ${wurzel})
  file(WRITE ${wurzel}/${ordner}/${datei} "// planted\n${zeile}\nint a;\n")
  file(WRITE ${wurzel}/core/text.h "")
  file(WRITE ${wurzel}/contract/lose.h "")
  file(WRITE ${wurzel}/contract/types/unter/x.h "")
  dorvala_includes_pruefen(fehler ${wurzel} ${ordner} "${erlaubt}")
  string(REPLACE "\n" " <LF> " gezeigt "${zeile}")
  string(REPLACE "\r" " <CR> " gezeigt "${gezeigt}")
  string(REPLACE "\\" "<BS>" gezeigt "${gezeigt}")
  if(erwartet STREQUAL "NEIN")
    urteil(NEIN "${fehler}" ok)
    ergebnis("${ordner}/${datei}: ${gezeigt} ist erlaubt" ${ok})
  else()
    # Refused, named with its file and line.
    set(ok FALSE)
    string(FIND "${fehler}" "src/${ordner}/${datei}:${erwartet}: " stelle)
    if(NOT stelle EQUAL -1)
      set(ok TRUE)
    endif()
    ergebnis("${ordner}/${datei}: ${gezeigt} wird in Zeile ${erwartet} verweigert" ${ok})
  endif()
  if(NOT ok)
    message(STATUS "        ${fehler}")
  endif()
endforeach()

# A byte-order mark does not hide the first line; a file the check cannot
# read whole is refused.
set(wurzel ${ARBEIT}/bom)
file(REMOVE_RECURSE ${wurzel})
string(ASCII 239 187 191 bom)
file(WRITE ${wurzel}/core/a.cpp "${bom}#include \"contract/types/form_def.h\"\n")
dorvala_includes_pruefen(fehler ${wurzel} core core)
urteil(JA "${fehler}" ok)
if(ok AND NOT fehler MATCHES "src/core/a.cpp:1: ")
  set(ok FALSE)
endif()
ergebnis("ein Include hinter der Bytefolgemarke wird in Zeile 1 verweigert" ${ok})
string(ASCII 2 steuer)
file(WRITE ${wurzel}/core/a.cpp "int a${steuer};\n")
dorvala_includes_pruefen(fehler ${wurzel} core core)
urteil(JA "${fehler}" ok)
ergebnis("eine Datei mit einem Steuerzeichen, das die Prüfung nicht liest, wird verweigert" ${ok})

# The order of the libraries.
function(ordnung_pruefen name)
  set_property(GLOBAL PROPERTY DORVALA_SCHICHTEN "")
  set_property(GLOBAL PROPERTY DORVALA_SCHICHTGRUPPEN "")
  dorvala_schicht_eintragen(dorvala_core core)
  dorvala_schicht_eintragen(dorvala_ports platform/ports dorvala_core)
  dorvala_schicht_eintragen(dorvala_print_core print/core dorvala_core dorvala_ports ZLIB::ZLIB)
  dorvala_schicht_eintragen(dorvala_contract_types contract/types dorvala_core)
  dorvala_schicht_eintragen(dorvala_contract_field_model contract/field_model dorvala_contract_types)
  dorvala_schichtgruppe_eintragen(dorvala_contract_model dorvala_contract_types dorvala_contract_field_model)
  cmake_language(CALL ${name})
  dorvala_schichten_pruefen(fehler erlaubt)
  set(ergebnis_fehler "${fehler}" PARENT_SCOPE)
  set(ergebnis_erlaubt "${erlaubt}" PARENT_SCOPE)
endfunction()
function(nichts)
endfunction()
function(kreis_ueber_libs)
  dorvala_schicht_eintragen(dorvala_x contract/state dorvala_contract_field_model)
  set_property(GLOBAL PROPERTY DORVALA_SCHICHT_AUF_dorvala_contract_types "dorvala_core;dorvala_x")
endfunction()
function(unten_auf_oben)
  dorvala_schicht_eintragen(dorvala_startup_core startup/core dorvala_print_core dorvala_contract_types)
endfunction()
function(ueber_gruppe_nach_oben)
  dorvala_schicht_eintragen(dorvala_rent_register_core rent_register/core dorvala_contract_model)
endfunction()
function(unbekannt)
  dorvala_schicht_eintragen(dorvala_platform platform/qt dorvala_gibtsnicht)
endfunction()
function(ordner_ohne_platz)
  dorvala_schicht_eintragen(dorvala_neu neu/core dorvala_core)
endfunction()
function(oben_auf_gruppe)
  dorvala_schicht_eintragen(dorvala_layout_editor_core layout_editor/core dorvala_contract_model)
endfunction()

# case | refused?
foreach(fall nichts|NEIN kreis_ueber_libs|JA unten_auf_oben|JA ueber_gruppe_nach_oben|JA unbekannt|JA
             ordner_ohne_platz|JA oben_auf_gruppe|NEIN)
  string(REPLACE "|" ";" teile "${fall}")
  list(GET teile 0 f)
  list(GET teile 1 verweigert)
  ordnung_pruefen(${f})
  urteil(${verweigert} "${ergebnis_fehler}" ok)
  ergebnis("Folge der Bibliotheken: ${f} (verweigert: ${verweigert})" ${ok})
endforeach()
ordnung_pruefen(nichts)
set(ok FALSE)
if(ergebnis_erlaubt MATCHES "contract/field_model=contract/field_model,contract/types,core")
  set(ok TRUE)
endif()
ergebnis("eine Schicht darf einbinden, worauf ihre Schichten bauen" ${ok})

# What a layer links, wherever and however the link is made, and every file
# of src/: a small project configured with the build's own functions. It
# needs no compiler: the check runs when the top-level CMakeLists.txt is
# done, and the project stops right after it.
set(projekt ${ARBEIT}/projekt)
file(REMOVE_RECURSE ${projekt})
foreach(o core platform/ports print/core startup/core rent_register/core contract/types contract/field_model)
  file(WRITE ${projekt}/src/${o}/a.cpp "int a;\n")
endforeach()
file(WRITE ${projekt}/src/contract/CMakeLists.txt "# a group's build file belongs to no layer\n")
file(WRITE ${projekt}/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)
project(schichtprobe LANGUAGES NONE)
include(${QUELLE}/cmake/Dorvala.cmake)
include(${QUELLE}/cmake/Schichten.cmake)
dorvala_schicht(NAME dorvala_core ORDNER core)
dorvala_schicht(NAME dorvala_ports ORDNER platform/ports LIBS dorvala_core)
dorvala_schicht(NAME dorvala_print_core ORDNER print/core LIBS dorvala_core dorvala_ports)
dorvala_schicht(NAME dorvala_startup_core ORDNER startup/core LIBS dorvala_core)
dorvala_schicht(NAME dorvala_rent_register_core ORDNER rent_register/core LIBS dorvala_core)
dorvala_schicht(NAME dorvala_contract_types ORDNER contract/types LIBS dorvala_core)
dorvala_schicht(NAME dorvala_contract_field_model ORDNER contract/field_model LIBS dorvala_contract_types)
dorvala_schichtgruppe(NAME dorvala_contract_model SCHICHTEN dorvala_contract_types dorvala_contract_field_model)
target_link_libraries(dorvala_contract_field_model PRIVATE dorvala_core)
if(FEHLER)
  target_link_libraries(dorvala_core PUBLIC dorvala_contract_types)
  target_link_libraries(dorvala_ports PRIVATE dorvala_contract_model)
  add_library(probe::typen ALIAS dorvala_contract_types)
  target_link_libraries(dorvala_print_core PUBLIC probe::typen)
  add_library(huelle INTERFACE)
  target_link_libraries(huelle INTERFACE \$<BUILD_INTERFACE:dorvala_contract_field_model>)
  target_link_libraries(dorvala_startup_core PRIVATE huelle)
endif()
dorvala_schichten_abschliessen()
if(FEHLER)
  target_link_libraries(dorvala_rent_register_core PUBLIC dorvala_contract_types)
endif()
target_include_directories(dorvala_contract_field_model PRIVATE \${CMAKE_CURRENT_SOURCE_DIR}/src/contract/types/)
if(FEHLER)
  target_link_libraries(dorvala_rent_register_core
    PRIVATE dorvala_core
    dorvala_contract_field_model)
  target_include_directories(dorvala_print_core PRIVATE
    \${CMAKE_CURRENT_SOURCE_DIR}/src/startup/core)
  target_include_directories(huelle INTERFACE src/contract/types)
  target_include_directories(dorvala_core PRIVATE \${CMAKE_CURRENT_SOURCE_DIR})
endif()
cmake_language(DEFER CALL message FATAL_ERROR \"Schichtprobe: geprüft\")
")
foreach(fehler_gepflanzt OFF ON)
  if(fehler_gepflanzt)
    file(WRITE ${projekt}/src/contract/lose.hpp "")
  endif()
  file(REMOVE_RECURSE ${projekt}/build)
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${projekt} -B ${projekt}/build -DFEHLER=${fehler_gepflanzt}
                  OUTPUT_VARIABLE aus ERROR_VARIABLE aus)
  string(REGEX REPLACE "[ \n]+" " " aus "${aus}")
  if(NOT fehler_gepflanzt)
    set(ok FALSE)
    if(aus MATCHES "Schichtprobe: geprüft" AND NOT aus MATCHES "verletzen ihre Folge")
      set(ok TRUE)
    endif()
    ergebnis("was die Schichten linken, folgt der Schichtfolge" ${ok})
  else()
    foreach(erwartet
        "dorvala_core \\(src/core\\) baut auf dorvala_contract_types"
        "dorvala_ports \\(src/platform/ports\\) baut auf dorvala_contract_types"
        "dorvala_ports \\(src/platform/ports\\) baut auf dorvala_contract_field_model"
        "dorvala_print_core \\(src/print/core\\) baut auf dorvala_contract_types"
        "dorvala_startup_core \\(src/startup/core\\) baut auf dorvala_contract_field_model"
        "dorvala_rent_register_core \\(src/rent_register/core\\) baut auf dorvala_contract_types"
        "src/contract/lose.hpp gehört zu keiner Schicht"
        # each named with the lines that declare and link it
        "CMakeLists.txt:5: dorvala_schicht\\(NAME dorvala_core ORDNER core\\)"
        "CMakeLists.txt:15: target_link_libraries\\(dorvala_core PUBLIC dorvala_contract_types\\)"
        "CMakeLists.txt:18: target_link_libraries\\(dorvala_print_core PUBLIC probe::typen\\)"
        "CMakeLists.txt:21: target_link_libraries\\(dorvala_startup_core PRIVATE huelle\\)"
        "CMakeLists.txt:25: target_link_libraries\\(dorvala_rent_register_core PUBLIC dorvala_contract_types\\)"
        # a link over several lines, named at the line of what it links
        "CMakeLists.txt:31: target_link_libraries\\(dorvala_rent_register_core … dorvala_contract_field_model\\)"
        # include folders of a layer it does not build on, or above src/
        "dorvala_print_core \\(src/print/core\\) hat src/startup/core als Include-Ordner, einen Ordner der Schicht src/startup/core"
        "CMakeLists.txt:33: target_include_directories\\(dorvala_print_core … [^ ]*/src/startup/core\\)"
        "dorvala_startup_core \\(src/startup/core\\) hat src/contract/types als Include-Ordner"
        "CMakeLists.txt:34: target_include_directories\\(huelle INTERFACE src/contract/types\\)"
        "dorvala_core \\(src/core\\) hat [^ ]* als Include-Ordner, einen Ordner über src/"
        "CMakeLists.txt:35: target_include_directories\\(dorvala_core PRIVATE")
      set(ok FALSE)
      if(aus MATCHES "${erwartet}" AND NOT aus MATCHES "Schichtprobe: geprüft")
        set(ok TRUE)
      endif()
      string(REPLACE "\\" "" gezeigt "${erwartet}")
      ergebnis("verweigert: ${gezeigt}" ${ok})
    endforeach()
    if(aus MATCHES "CMakeLists.txt gehört")
      ergebnis("eine CMakeLists.txt außerhalb der Schichten ist erlaubt" FALSE)
    endif()
    # Only the lines that bring a layer too far up are named.
    foreach(falsch "CMakeLists.txt:29:" "CMakeLists.txt:30:" "CMakeLists.txt:13:" "CMakeLists.txt:27:")
      if(aus MATCHES "${falsch}")
        ergebnis("nicht genannt: ${falsch}" FALSE)
      endif()
    endforeach()
  endif()
  if(NOT ok)
    message(STATUS "        ${aus}")
  endif()
endforeach()

message(STATUS "${bestanden} passed, ${fehlgeschlagen} failed")
if(fehlgeschlagen GREATER 0)
  message(FATAL_ERROR "Die Schichtprüfung lässt geplante Fehler durch oder verweigert erlaubte Includes")
endif()
