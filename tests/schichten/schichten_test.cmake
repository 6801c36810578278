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

# folder | include line | allowed folders | refused?
set(faelle
  "core|#include \"contract/types/form_def.h\"|core|JA"
  "print/core|#include \"contract/state/vertrag_zustand.h\"|print/core,core,platform/ports|JA"
  "contract/types|#include \"print/core/dokument.h\"|contract/types,core|JA"
  "layout_editor/core|#include \"contract/form_logic/x.h\"|layout_editor/core,contract/field_model,contract/types,core,platform/ports|JA"
  "contract/types|#include <core/text.h>|contract/types,core|JA"
  "contract/types|#include \"../../core/text.h\"|contract/types,core|JA"
  "contract/types|#  include \"../types/form_def.h\"|contract/types,core|JA"
  "print/qt|#include \"platform/ports/testing/x.h\"|print/qt,print/core,core|JA"
  "contract/types|#include \"core/text.h\"|contract/types,core|NEIN"
  "contract/types|#include \"form_def.h\"|contract/types,core|NEIN"
  "contract/types|#include <string>|contract/types,core|NEIN"
  "print/qt|#include <QtGui/QFont>|print/qt,print/core,core|NEIN"
  "print/qt|#include \"platform/ports/testing/x.h\"|print/qt,platform/ports,core|NEIN")
set(nr 0)
foreach(fall ${faelle})
  string(REPLACE "|" ";" teile "${fall}")
  list(GET teile 0 ordner)
  list(GET teile 1 zeile)
  list(GET teile 2 erlaubt)
  list(GET teile 3 verweigert)
  string(REPLACE "," ";" erlaubt "${erlaubt}")
  math(EXPR nr "${nr} + 1")
  set(wurzel ${ARBEIT}/fall${nr})
  file(REMOVE_RECURSE ${wurzel})
  file(WRITE ${wurzel}/${ordner}/a.cpp "// planted\n${zeile}\nint a;\n")
  file(WRITE ${wurzel}/core/text.h "")
  dorvala_includes_pruefen(fehler ${wurzel} ${ordner} "${erlaubt}")
  if(verweigert STREQUAL "JA")
    set(text "wird verweigert")
  else()
    set(text "ist erlaubt")
  endif()
  urteil(${verweigert} "${fehler}" ok)
  ergebnis("${ordner}: ${zeile} ${text}" ${ok})
endforeach()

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

message(STATUS "${bestanden} passed, ${fehlgeschlagen} failed")
if(fehlgeschlagen GREATER 0)
  message(FATAL_ERROR "Die Schichtprüfung lässt geplante Fehler durch oder verweigert erlaubte Includes")
endif()
