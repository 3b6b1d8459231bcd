#!/usr/bin/env bash
# How often the autoplay bot completes a mission: for each level and loadout, one headless run
# per seed from a new player's profile (seeded at the first menu start, welcome kit collected),
# and the share of runs that end "complete", with the medians of the hit points left and the
# mission seconds of the completed runs, the mean of the health kits used, and the share of the
# riflemen's alerted time they spent in cover (over all runs, then over the campaign). The late loadout
# owns and equips "C46" and "MSR" with damage, magazine and range at level 4. Every level when
# none is given; each run is cut off after 120 s of real time (counted as a timeout). JOBS runs
# at a time (8 unless set); LOADOUTS="default" or "late" plays only that one. BOT="weaker" or
# "stronger" plays another bot than the standard one, DIFFICULTY="easy" or "hard" sets the
# options screen's difficulty first (through its buttons).
#
#   bench/autoplay_rates.sh [STRIKE] [SEEDS] [LEVELS...]
#   e.g. bench/autoplay_rates.sh build/strike 20 1 10 20 30
set -euo pipefail

strike=${1:-build/strike}
seeds=${2:-20}
shift 2 2>/dev/null || shift $#
levels=("$@")
[ ${#levels[@]} -gt 0 ] || levels=($(seq 1 30))
jobs=${JOBS:-8}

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

# One run: prints "LEVEL LOADOUT SEED RESULT HP SECONDS KITS ALERTED COVERED CONTACT": how it
# ended, the hit points left, the mission seconds played, the health kits used (the welcome kit
# holds 5), the game seconds the riflemen were alerted and, of those, in cover, and the seconds to
# the first contact (-1 for none).
run_one() {
  local level=$1 loadout=$2 seed=$3
  local outcome
  outcome=$(
    {
      echo "launch"
      echo "wait 2"
      echo "press Canvas/firstTimePanel/CollectButton"
      case ${DIFFICULTY:-normal} in
        easy | hard)
          echo "press Canvas/mainMenuPanel/SettingButton"
          echo "press Canvas/settingPanel/OptionsButton"
          echo "press Canvas/optionsPanel/GameplayTabButton"
          local step=RaiseButton
          [ "$DIFFICULTY" = easy ] && step=LowerButton
          echo "press Canvas/optionsPanel/GameplayTab/difficulty/$step"
          echo "press Canvas/optionsPanel/BackButton"
          ;;
      esac
      [ "$loadout" = late ] && late_loadout
      echo "set int SELECTEDLEVELINDEX $level"
      echo "seed $seed"
      echo "load Game"
      echo "frames 2"
      # The level-1 intro would only keep the player off the stage.
      [ "$level" = 1 ] && echo "call GamePlayController._SkipButton"
      echo "kit autoplay 600 ${BOT:-standard}"
      echo "kit hp"
      echo "get GameManager.totalTime"
      echo "get GameManager.remainingTime"
      echo "pref int HEALTHKIT"
      echo "kit cover-time"
      echo "kit first-contact"
    } | timeout 120 "$strike" --headless | tail -n 7 | tr '\n' ' '
  )
  # A run cut off by the real-time limit printed nothing past the bot's start.
  [ "$(echo "$outcome" | wc -w)" -ge 8 ] || outcome="timeout 0 0 0 5 0 0 none"
  echo "$level $loadout $seed $outcome" |
    awk '{ print $1, $2, $3, $4, ($5 > 0 ? $5 : 0), $6 - $7, 5 - $8, $9, $10,
                 ($11 == "none" ? -1 : $11) }'
}
export -f run_one late_loadout
export strike

for level in "${levels[@]}"; do
  for loadout in ${LOADOUTS:-default late}; do
    for ((seed = 1; seed <= seeds; ++seed)); do echo "$level $loadout $seed"; done
  done
done | xargs -P "$jobs" -n 3 bash -c 'run_one "$@"' _ >/tmp/autoplay_rates.$$

# Hit points and seconds are medians over the completed runs, first contact over the runs that
# had one; kits a mean over all runs; cover the riflemen's share over all runs.
printf '%-6s %-8s %9s %7s %8s %8s %8s %6s %7s %6s\n' level loadout complete failed timeout \
  "hp left" seconds kits contact cover
awk 'function median(list, n,    v, i, j, t) {
       if (n == 0) return 0
       split(list, v, " ")
       for (i = 2; i <= n; ++i) for (j = i; j > 1 && v[j - 1] + 0 > v[j] + 0; --j) {
         t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
       return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2 }
     { key = $1 " " $2; runs[key]++; count[key, $4]++; kits[key] += $7
       alerted[key] += $8; covered[key] += $9
       if ($10 >= 0) { contacts[key]++; contact[key] = contact[key] " " $10 }
       if ($4 == "complete") { hp[key] = hp[key] " " $5; seconds[key] = seconds[key] " " $6 } }
     END { for (key in runs) {
             split(key, k, " "); done = count[key, "complete"]
             printf "%-6s %-8s %5d/%-3d %7d %8d %8.0f %8.1f %6.1f %7.1f %5.0f%%\n", k[1], k[2],
                    done, runs[key], count[key, "failed"], count[key, "timeout"],
                    median(hp[key], done), median(seconds[key], done), kits[key] / runs[key],
                    median(contact[key], contacts[key]),
                    (alerted[key] > 0 ? 100 * covered[key] / alerted[key] : 0) } }' \
  /tmp/autoplay_rates.$$ | sort -k1,1n -k2,2
awk '{ alerted[$2] += $8; covered[$2] += $9 }
     END { for (loadout in alerted)
             printf "riflemen in cover, %s loadout: %.1f%% of %.0f s alerted\n", loadout,
                    (alerted[loadout] > 0 ? 100 * covered[loadout] / alerted[loadout] : 0),
                    alerted[loadout] }' /tmp/autoplay_rates.$$ | sort
rm -f /tmp/autoplay_rates.$$
