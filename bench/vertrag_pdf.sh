#!/usr/bin/env bash
# Times a saved contract turned into a PDF by Dorvala as a whole process
# (start, contract data read, print hand-over, templates decoded, document
# built, PDF written) side by side with a reference command, in one
# hyperfine run with the two interleaved, and reports the peak memory of one
# run of each.
#
#   bench/vertrag_pdf.sh [-k RUNDEN] [-r LAEUFE] [-d VERTRAG] [-o ORDNER] -- REFERENZBEFEHL...
#
#   -k  rounds (default 3): each round times both commands with hyperfine,
#       so that a changing load on the machine falls on both alike; the
#       medians over all rounds close the report
#   -r  runs of each command per round (default 5; one warm-up run on top)
#   -d  the contract data file to convert (default: a filled residential
#       contract written by "dorvala_vertrag_pdf muster")
#   -o  folder for hyperfine's JSON export of every round (kept)
#   REFERENZBEFEHL  the command to compare with, e.g. a word-processor
#       document converted by an office suite:
#       -- soffice --headless --convert-to pdf --outdir /tmp/ref vertrag.odt
#
# Needs hyperfine and a built tree (build/bench/dorvala_vertrag_pdf; BUILD
# names another build folder).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build}
RUNDEN=3
LAEUFE=5
DATEN=
JSON=
while getopts "k:r:d:o:" opt; do
  case $opt in
    k) RUNDEN=$OPTARG ;;
    r) LAEUFE=$OPTARG ;;
    d) DATEN=$OPTARG ;;
    o) JSON=$OPTARG ;;
    *) sed -n '2,20p' "$0"; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ "${1:-}" = "--" ] && shift
if [ $# -eq 0 ]; then
  echo "vertrag_pdf.sh: Referenzbefehl fehlt (nach --)" >&2
  exit 2
fi
WERKZEUG=$BUILD/bench/dorvala_vertrag_pdf
[ -x "$WERKZEUG" ] || { echo "vertrag_pdf.sh: $WERKZEUG fehlt (erst bauen)" >&2; exit 2; }
# The built program folder: dist/ with the check lists of the templates.
PROGRAMM=$(cd "$BUILD/dorvala" && pwd)
command -v hyperfine >/dev/null || { echo "vertrag_pdf.sh: hyperfine fehlt" >&2; exit 2; }

ORDNER=$(mktemp -d /tmp/dorvala-vertrag-pdf.XXXXXX)
trap 'rm -rf "$ORDNER"' EXIT
if [ -z "$DATEN" ]; then
  DATEN=$ORDNER/vertrag.txt
  QT_QPA_PLATFORM=offscreen "$WERKZEUG" muster "$DATEN"
fi
DORVALA=$(printf '%q ' "$WERKZEUG" pdf "$PROGRAMM" "$DATEN" "$ORDNER/vertrag.pdf")
REFERENZ=$(printf '%q ' "$@")

# One run of each first: both must work, and their peak memory.
for befehl in "$DORVALA" "$REFERENZ"; do
  if command -v /usr/bin/time >/dev/null; then
    /usr/bin/time -f "%M KiB Spitzenspeicher: $befehl" bash -c "$befehl" >/dev/null
  else
    bash -c "$befehl" >/dev/null
  fi
done

EXPORT=${JSON:-$ORDNER}
mkdir -p "$EXPORT"
for ((k = 1; k <= RUNDEN; k++)); do
  echo "== Runde $k von $RUNDEN"
  # Every other round the reference goes first.
  if ((k % 2)); then
    paar=(-n dorvala "$DORVALA" -n referenz "$REFERENZ")
  else
    paar=(-n referenz "$REFERENZ" -n dorvala "$DORVALA")
  fi
  hyperfine --warmup 1 --runs "$LAEUFE" -N --export-json "$EXPORT/runde$k.json" "${paar[@]}"
done

python3 - "$EXPORT" "$RUNDEN" <<'PY'
import json, statistics, sys
ordner, runden = sys.argv[1], int(sys.argv[2])
zeiten = {}
for k in range(1, runden + 1):
    for r in json.load(open(f"{ordner}/runde{k}.json"))["results"]:
        zeiten.setdefault(r["command"], []).extend(r["times"])
m = {n: statistics.median(t) for n, t in zeiten.items()}
for n, t in zeiten.items():
    print(f"{n}: Median {m[n]*1000:.1f} ms aus {len(t)} Läufen (min {min(t)*1000:.1f}, max {max(t)*1000:.1f})")
if "dorvala" in m and "referenz" in m and m["dorvala"] > 0:
    print(f"referenz / dorvala = {m['referenz'] / m['dorvala']:.1f}")
PY
