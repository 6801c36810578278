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

  # What each layer may include: its own folder and, transitively, the
  # folders of the layers it builds on. With the order checked, the walk
  # ends.
  set(zeilen "")
  if(fehler STREQUAL "")
    foreach(s ${schichten})
      get_property(ordner GLOBAL PROPERTY DORVALA_SCHICHT_ORDNER_${s})
      set(offen ${s})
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
        get_property(auf GLOBAL PROPERTY DORVALA_SCHICHT_AUF_${x})
        foreach(a ${auf})
          _dorvala_schichten_von(${a} glieder)
          list(APPEND offen ${glieder})
        endforeach()
      endwhile()
      list(REMOVE_DUPLICATES erlaubt)
      string(REPLACE ";" "," erlaubt "${erlaubt}")
      string(APPEND zeilen "${ordner}=${erlaubt}\n")
    endforeach()
  endif()
  set(${fehler_var} "${fehler}" PARENT_SCOPE)
  set(${erlaubt_var} "${zeilen}" PARENT_SCOPE)
endfunction()

# dorvala_includes_pruefen(<text variable> <src folder> <folder> <allowed folders>)
# The include lines of the sources of one layer folder (and its subfolders)
# against what it may include. Refused:
#  - a header of another layer's folder that is not in <allowed folders>;
#  - a path with "..": a header is named from src/ or from its own folder;
#  - a header of src/ written with <...>: that spelling is for system and
#    library headers.
# A header is owned by the layer with the longest folder that starts its
# path; a path that starts with no layer folder is not src/'s.
function(dorvala_includes_pruefen fehler_var wurzel ordner erlaubt)
  set(fehler "")
  file(GLOB_RECURSE quellen ${wurzel}/${ordner}/*.cpp ${wurzel}/${ordner}/*.h)
  foreach(datei ${quellen})
    file(RELATIVE_PATH rel ${wurzel} ${datei})
    file(STRINGS ${datei} zeilen REGEX "^[ \t]*#[ \t]*include")
    foreach(zeile ${zeilen})
      if(zeile MATCHES "#[ \t]*include[ \t]*<([^>]+)>")
        set(pfad ${CMAKE_MATCH_1})
        if(EXISTS ${wurzel}/${pfad} AND NOT IS_DIRECTORY ${wurzel}/${pfad})
          string(APPEND fehler "  src/${rel}: ${zeile} (ein Header des Programms steht in \"\", nicht in <>)\n")
        endif()
        continue()
      endif()
      if(NOT zeile MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
        continue()
      endif()
      set(pfad ${CMAKE_MATCH_1})
      if(pfad MATCHES "(^|/)\\.\\.(/|$)")
        string(APPEND fehler "  src/${rel}: ${zeile} (ein Header wird von src/ aus genannt, nicht mit ..)\n")
        continue()
      endif()
      # The owner: the longest layer folder that the path starts with.
      set(besitzer "")
      foreach(o ${DORVALA_SCHICHTFOLGE})
        string(LENGTH "${o}/" n)
        string(SUBSTRING "${pfad}" 0 ${n} anfang)
        string(LENGTH "${besitzer}" nb)
        if(anfang STREQUAL "${o}/" AND n GREATER nb)
          set(besitzer ${o})
        endif()
      endforeach()
      if(besitzer AND NOT besitzer IN_LIST erlaubt)
        string(APPEND fehler "  src/${rel}: ${zeile} (Schicht src/${besitzer} steht nicht unter src/${ordner})\n")
      endif()
    endforeach()
  endforeach()
  set(${fehler_var} "${fehler}" PARENT_SCOPE)
endfunction()
