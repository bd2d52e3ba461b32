# The Debian 12 packages the game builds and runs with, and the check that
# ./play and ./run-tests make before building. Sourced, not run.
#
# As root, missing packages are installed (apt-get update once, then one
# apt-get install); otherwise the one install line needed is printed and the
# check fails, so nothing half-builds.

SOCCER_DEPS=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libepoxy-dev libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri
  libglm-dev libbullet-dev libsqlite3-dev libstb-dev libtweeny-dev libcli11-dev libspdlog-dev
  nlohmann-json3-dev libfontconfig-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
)

soccer_missing_deps() {
  # One query for the whole list: a package that is not installed (or not
  # known at all) is missing from its answer.
  local -A installed=()
  local name want ok state p
  while read -r name want ok state; do
    if [ "$want $ok $state" = "install ok installed" ]; then installed[$name]=1; fi
  done < <(dpkg-query -W -f='${Package} ${Status}\n' "${SOCCER_DEPS[@]}" 2>/dev/null)
  for p in "${SOCCER_DEPS[@]}"; do
    if [ -z "${installed[$p]:-}" ]; then printf '%s\n' "$p"; fi
  done
}

soccer_check_deps() {
  if ! command -v dpkg-query >/dev/null 2>&1; then
    echo "soccer: dpkg-query not found; this build expects Debian 12 packages: ${SOCCER_DEPS[*]}" >&2
    return 1
  fi
  local missing
  mapfile -t missing < <(soccer_missing_deps)
  if [ "${#missing[@]}" -eq 0 ]; then
    return 0
  fi
  if [ "$(id -u)" -eq 0 ]; then
    echo "soccer: installing missing packages: ${missing[*]}" >&2
    export DEBIAN_FRONTEND=noninteractive
    apt-get update >&2
    apt-get install -y --no-install-recommends "${missing[@]}" >&2
    return 0
  fi
  echo "soccer: missing Debian packages; install them as root with:" >&2
  echo "apt-get install -y --no-install-recommends ${missing[*]}" >&2
  return 1
}
