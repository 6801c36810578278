#!/usr/bin/env bash
# A private CUPS scheduler for the tests: its own configuration, spool, logs
# and socket in one folder, two queues, and nothing of the system's print
# service touched.
#
#   scripts/cups-test.sh start <folder>   # prints CUPS_SERVER=<socket>
#   scripts/cups-test.sh stop <folder>
#
# Queues: "DorvalaPDF" (cups-pdf, the default) and "DorvalaDatei" (raw, to
# /dev/null). Job files are kept in <folder>/spool (d<job>-001), so the
# tests can read what was printed. Must run as root (the scheduler runs its
# filters as the user lp).
set -euo pipefail

aktion=${1:-}
ordner=${2:-}
if [ -z "$aktion" ] || [ -z "$ordner" ]; then
  echo "Aufruf: $0 start|stop <Ordner>" >&2
  exit 2
fi
case "$ordner" in
  /*) ;;
  *) echo "Der Ordner muss ein absoluter Pfad sein: $ordner" >&2; exit 2 ;;
esac

stoppen() {
  local pidDatei="$ordner/cupsd.pid"
  if [ -f "$pidDatei" ]; then
    local pid
    pid=$(cat "$pidDatei")
    # Only the scheduler started from this folder is stopped.
    if [ -n "$pid" ] && [ -r "/proc/$pid/cmdline" ] && tr '\0' ' ' <"/proc/$pid/cmdline" | grep -q -- "$ordner/cupsd.conf"; then
      kill "$pid" 2>/dev/null || true
      for _ in $(seq 1 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
      done
      kill -9 "$pid" 2>/dev/null || true
    fi
  fi
  rm -rf "$ordner"
}

if [ "$aktion" = stop ]; then
  stoppen
  exit 0
fi
if [ "$aktion" != start ]; then
  echo "Unbekannte Aktion: $aktion" >&2
  exit 2
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "Der Test-Druckdienst braucht root (der Scheduler läuft mit User lp)." >&2
  exit 1
fi
for programm in /usr/sbin/cupsd /usr/sbin/lpadmin /usr/lib/cups/backend/cups-pdf; do
  if [ ! -x "$programm" ]; then
    echo "$programm fehlt: bitte scripts/install-deps.sh ausführen." >&2
    exit 1
  fi
done

stoppen
mkdir -p "$ordner"/{etc/ppd,spool/tmp,cache,state,log}
# The scheduler's filters (user lp) must reach the spool below this folder.
chmod 0755 "$ordner" "$ordner/spool"
chmod 1777 "$ordner/spool/tmp"
socket="$ordner/cups.sock"

cat >"$ordner/cupsd.conf" <<KONF
Listen $socket
LogLevel warn
MaxLogSize 0
Browsing No
WebInterface No
DefaultAuthType None
PreserveJobFiles Yes
PreserveJobHistory Yes
MaxJobs 0
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
    Allow all
  </Limit>
</Policy>
KONF

cat >"$ordner/cups-files.conf" <<KONF
ServerRoot $ordner/etc
RequestRoot $ordner/spool
TempDir $ordner/spool/tmp
CacheDir $ordner/cache
StateDir $ordner/state
AccessLog $ordner/log/access_log
ErrorLog $ordner/log/error_log
PageLog $ordner/log/page_log
User lp
Group lp
SystemGroup root
FileDevice Yes
KONF

/usr/sbin/cupsd -f -c "$ordner/cupsd.conf" -s "$ordner/cups-files.conf" </dev/null >"$ordner/log/cupsd.out" 2>&1 &
echo $! >"$ordner/cupsd.pid"

for _ in $(seq 1 100); do
  [ -S "$socket" ] && break
  sleep 0.05
done
if [ ! -S "$socket" ]; then
  echo "Der Test-Druckdienst ist nicht gestartet:" >&2
  cat "$ordner/log/cupsd.out" "$ordner/log/error_log" >&2 2>/dev/null || true
  exit 1
fi

export CUPS_SERVER="$socket"
/usr/sbin/lpadmin -p DorvalaPDF -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null
/usr/sbin/lpadmin -p DorvalaDatei -E -v file:///dev/null 2>/dev/null
/usr/sbin/lpadmin -d DorvalaPDF
echo "CUPS_SERVER=$socket"
