#!/usr/bin/env bash
# How often the autoplay bot completes a mission: for each level and loadout, one headless run
# per seed from a new player's profile (seeded at the first menu start, welcome kit collected),
# and the share of runs that end "complete". The late loadout owns and equips "C46" and "MSR"
# with damage, magazine and range at level 4.
#
#   bench/autoplay_rates.sh [STRIKE] [SEEDS] [LEVELS...]
#   e.g. bench/autoplay_rates.sh build/strike 20 1 10 20 30
set -euo pipefail

strike=${1:-build/strike}
seeds=${2:-20}
shift 2 2>/dev/null || shift $#
levels=("$@")
[ ${#levels[@]} -gt 0 ] || levels=(1 10 20 30)

late_loadout() {
  local weapon
  for weapon in C46 MSR; do
    echo "set int $weapon 1"
    echo "set int ${weapon}DAMAGELEVEL 4"
    echo "set int ${weapon}BULLETSLEVEL 4"
    echo "set int ${weapon}RANGELEVEL 4"
  done
  echo "set string PRIMARYEQUIPPEDWEAPON C46"
  echo "set int PRIMARYWEAPON 4"
  echo "set string SECONDARYEQUIPPEDWEAPON MSR"
  echo "set int SECONDARYWEAPON 10"
}

# One run: prints "LEVEL LOADOUT SEED RESULT HP SECONDS KITS": how it ended, the hit points left,
# the mission seconds played and the health kits used (the welcome kit holds 5).
run_one() {
  local level=$1 loadout=$2 seed=$3
  local outcome
  outcome=$(
    {
      echo "launch"
      echo "wait 2"
      echo "press Canvas/firstTimePanel/CollectButton"
      [ "$loadout" = late ] && late_loadout
      echo "set int SELECTEDLEVELINDEX $level"
      echo "seed $seed"
      echo "load Game"
      echo "frames 2"
      # The level-1 intro would only keep the player off the stage.
      [ "$level" = 1 ] && echo "call GamePlayController._SkipButton"
      echo "kit autoplay"
      echo "kit hp"
      echo "get GameManager.totalTime"
      echo "get GameManager.remainingTime"
      echo "pref int HEALTHKIT"
    } | "$strike" --headless | tail -n 5 | tr '\n' ' '
  )
  echo "$level $loadout $seed $outcome" |
    awk '{ print $1, $2, $3, $4, ($5 > 0 ? $5 : 0), $6 - $7, 5 - $8 }'
}
export -f run_one late_loadout
export strike

for level in "${levels[@]}"; do
  for loadout in default late; do
    for ((seed = 1; seed <= seeds; ++seed)); do echo "$level $loadout $seed"; done
  done
done | xargs -P 8 -n 3 bash -c 'run_one "$@"' _ >/tmp/autoplay_rates.$$

# Hit points and seconds are means over the completed runs; kits over all runs.
printf '%-6s %-8s %9s %7s %8s %8s %8s %6s\n' level loadout complete failed timeout "hp left" seconds kits
awk '{ key = $1 " " $2; runs[key]++; count[key, $4]++; kits[key] += $7
       if ($4 == "complete") { hp[key] += $5; seconds[key] += $6 } }
     END { for (key in runs) {
             split(key, k, " "); done = count[key, "complete"]
             printf "%-6s %-8s %5d/%-3d %7d %8d %8.0f %8.1f %6.1f\n", k[1], k[2], done, runs[key],
                    count[key, "failed"], count[key, "timeout"], done ? hp[key] / done : 0,
                    done ? seconds[key] / done : 0, kits[key] / runs[key] } }' /tmp/autoplay_rates.$$ |
  sort -k1,1n -k2,2
rm -f /tmp/autoplay_rates.$$
