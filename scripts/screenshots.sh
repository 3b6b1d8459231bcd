#!/usr/bin/env bash
# Writes a gallery of the game as the renderer draws it, offscreen: each environment at its first
# level and from a high point, a foggy and a clear level, a soldier at 30 and 60 m in each
# environment, each role from the front and the side, walking, firing and fallen, an enemy close
# up, each of the ten weapons in hand from the hip and aimed (or scoped), muzzle flashes, an
# explosion at 0.1 s, 0.5 s and 2 s, bullets striking four grounds, the kill cam and the level-1
# cut scene. Usage:
#   scripts/screenshots.sh [FOLDER] [WxH] [en|zh]   (default: build/gallery at 1280x720, English;
#   STRIKE=PATH draws with another build of the game)
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/gallery}"
size="${2:-1280x720}"
language="${3:-en}"
[ -n "${STRIKE:-}" ] || scripts/build.sh >/dev/null
mkdir -p "$out"
script="$(mktemp)"
trap 'rm -f "$script"' EXIT

# A mission of the given level with a loadout, its enemies holding still.
mission() {
  cat <<END
set int SELECTEDLEVELINDEX $1
set int PRIMARYWEAPON ${2:-2}
set int SECONDARYWEAPON ${3:-9}
set int GRENADE 3
load Game
frames 40
kit ai off
END
}

shot() {
  "${STRIKE:-build/strike}" --offscreen --size "$size" --language "$language" --script "$script" >/dev/null
  echo "$out/$1"
}

# The environments by their first level: 1 opens with the cut scene, so its play is level 9.
names=(night-town container-yard snow-base forest-outpost swamp-village harbour-docks desert-compound)
levels=(2 9 3 4 5 6 7)
for i in "${!names[@]}"; do
  { mission "${levels[$i]}"; echo "screenshot $out/environment-${names[$i]}.png"; } > "$script"
  shot "environment-${names[$i]}.png"
done

# Each environment from a high point (a roof, a tower, a ship's deck), looking over its middle.
highs=("22 7.1 24" "12 5.2 6" "0 7.1 8" "-40 6 30" "35 4 -35" "0 5.2 22" "16.5 6 -6.5")
for i in "${!names[@]}"; do
  { mission "${levels[$i]}"; echo "kit stand-at ${highs[$i]} 0 0 0"; echo "frames 2"
    echo "screenshot $out/environment-${names[$i]}-high.png"; } > "$script"
  shot "environment-${names[$i]}-high.png"
done

# The fog and the clear day, each looking another way than the environment's own frame.
{ mission 3; echo "mouse move 500 0"; echo "frames 2"; echo "screenshot $out/foggy-level-3.png"; } \
  > "$script" && shot foggy-level-3.png
{ mission 7; echo "mouse move -400 0"; echo "frames 2"; echo "screenshot $out/clear-level-7.png"; } \
  > "$script" && shot clear-level-7.png

# A soldier at 30 and 60 m in each environment's fog or dark, a little left of the crosshair. In
# Night Town the start's lane is blocked by a dumpster, so the view is from the lane beside it.
for i in "${!names[@]}"; do
  for metres in 30 60; do
    { mission "${levels[$i]}"
      [ "${names[$i]}" = night-town ] && echo "kit stand-at -55 0 -42 -55 1.6 20"
      echo "frames 1"; echo "kit enemy-ahead $metres"; echo "mouse move 30 0"; echo "frames 2"
      echo "screenshot $out/soldier-${names[$i]}-${metres}m.png"; } > "$script"
    shot "soldier-${names[$i]}-${metres}m.png"
  done
done

# Each role at 5 m, from the front and from his right side, in the harbour's late light.
for role in rifleman marksman rusher; do
  for side in front:0 side:90; do
    { mission 6; echo "mouse move 60 0"; echo "frames 1"; echo "kit enemy-ahead 5 $role ${side#*:}"
      echo "mouse move 60 0"; echo "frames 3"; echo "screenshot $out/soldier-$role-${side%%:*}.png"; } \
      > "$script"
    shot "soldier-$role-${side%%:*}.png"
  done
done

# A soldier walking out, then firing, and a body come to rest.
{ mission 7; echo "mouse move 60 0"; echo "frames 1"; echo "kit enemy-ahead 10"; echo "kit ai on"
  echo "frames 25"; echo "screenshot $out/soldier-walking.png"; } > "$script" && shot soldier-walking.png
{ mission 7; echo "mouse move 60 0"; echo "frames 1"; echo "kit enemy-ahead 12"; echo "kit ai on"
  echo "frames 90"; echo "screenshot $out/soldier-firing.png"; } > "$script" && shot soldier-firing.png
{ mission 7; echo "mouse move 60 0"; echo "frames 1"; echo "kit enemy-ahead 6"
  echo "kit kill body near"; echo "frames 180"; echo "screenshot $out/ragdoll-settled.png"; } \
  > "$script" && shot ragdoll-settled.png

# An enemy close up: the nearest one is stood a few metres ahead, in the open, and raises his
# rifle at the player.
{ mission 7; echo "mouse move 60 0"; echo "frames 1"; echo "kit enemy-ahead 3.5"; echo "kit ai on"
  echo "frames 50"; echo "screenshot $out/enemy-close-up.png"; } > "$script" && shot enemy-close-up.png

# The ten weapons in hand: from the hip, aimed down the sights (the assault weapons) or through
# the scope (the sniper rifles, where only the scope's picture shows).
weapons=(MP5 AK47 M4 C46 MK16 AS50 S32A KSR29 DragonOv MSR)
for n in $(seq 1 10); do
  name="${weapons[$((n - 1))]}"
  aimed=aiming
  [ "$n" -gt 5 ] && aimed=scoped
  { if [ "$n" -le 5 ]; then mission 7 "$n" 6; else mission 7 1 "$n"; fi
    echo "kit weapon $n"; echo "frames 30"; echo "screenshot $out/weapon-$n-$name.png"
    echo "kit zoom on"; echo "frames 20"; echo "screenshot $out/weapon-$n-$name-$aimed.png"; } > "$script"
  shot "weapon-$n-$name.png"
done

# A shot's flash, an assault rifle's and a sniper rifle's with its smoke.
{ mission 4; echo "kit fire"; echo "frames 1"; echo "screenshot $out/muzzle-flash.png"; } > "$script"
shot muzzle-flash.png
{ mission 4 1 6; echo "kit weapon 6"; echo "frames 30"; echo "kit fire"; echo "frames 1"
  echo "screenshot $out/muzzle-flash-sniper.png"; } > "$script"
shot muzzle-flash-sniper.png

# A grenade's burst 0.1 s, 0.5 s and 2 s after it goes off (its fuse burns 2 s).
{ mission 7; echo "kit throw-grenade"; echo "frames 126"; echo "screenshot $out/explosion-0.1s.png"
  echo "frames 24"; echo "screenshot $out/explosion-0.5s.png"
  echo "frames 90"; echo "screenshot $out/explosion-2s.png"; } > "$script"
shot explosion-0.1s.png
cp "$out/explosion-0.5s.png" "$out/explosion.png"

# Bullets striking four grounds, looked down at from where the player starts: the desert's sand,
# Snow Base's snow, the container yard's concrete and the swamp's mud.
impact() {  # level, how far to look down, the frame's name
  { mission "$1"; echo "mouse move 0 $2"; echo "frames 2"; echo "kit fire"; echo "frames 3"
    echo "screenshot $out/impact-$3.png"; } > "$script"
  shot "impact-$3.png"
}
impact 7 420 sand
impact 3 420 snow
impact 9 420 concrete
impact 5 420 mud

# The kill cam: the sniper shot that completes the mission is watched from the bullet.
{ mission 3 1 6; echo "kit weapon 6"; echo "kit kill body far"; echo "kit kill body far"
  echo "frames 1"; echo "wait 0.6"; echo "screenshot $out/kill-cam.png"; } > "$script"
shot kill-cam.png

printf 'set int SELECTEDLEVELINDEX 1\nload Game\nframes 240\nscreenshot %s\n' "$out/cut-scene.png" > "$script"
shot cut-scene.png

# The interface: every menu panel and every state of the mission's HUD, "menu-*" and "hud-*".
interface_gallery() {
  # The lines on stdin, then the screenshot once the panels have faded in.
  frame() {
    { cat; echo "frames 15"; echo "screenshot $out/$1"; } > "$script"
    shot "$1"
  }
  # A returning player: the welcome collected, four levels open and six stars won, a balance.
  player() {
    cat <<END
clock set 2026-03-01T20:00:00
launch
wait 2
call MainMenuManager._CollectFirstTimeRewardButton
set int CASH 2400
set int GOLD 150
set int LEVEL-2 1
set int LEVEL-3 1
set int LEVEL-4 1
set int LEVEL-1STAR 3
set int LEVEL-2STAR 2
set int LEVEL-3STAR 1
${1:-}
load MainMenu
frames 2
END
  }
  on() { player; printf '%s\n' "$@"; }
  local menu=MainMenuManager shop=WeaponShopManager levels=LevelSelectionManager
  printf 'launch\nframes 2\n' | frame menu-boot.png
  printf 'launch\nwait 2\n' | frame menu-first-time-reward.png
  on | frame menu-main.png
  on "call $menu._CashShopButton" | frame menu-cash-shop.png
  on "call $menu._GoldShopButton" | frame menu-gold-shop.png
  on "call $menu._EnergyShopButton" | frame menu-energy-shop.png
  on "call $menu._WeaponShopButton" | frame menu-weapon-shop.png
  on "call $menu._WeaponShopButton" "call $shop._SniperButton" | frame menu-weapon-shop-sniper.png
  on "call $menu._WeaponShopButton" "call $shop._ElitePackageButton" | frame menu-weapon-shop-elite.png
  on "call $menu._WeaponShopButton" "call $shop._UpgradeButton MP5" \
    "call WeaponUpgradeManager._DamageButton" | frame menu-weapon-upgrade.png
  on "call $menu._PlayButton" | frame menu-level-selection.png
  on "call $menu._PlayButton" "call $levels._NextButton" | frame menu-level-selection-page-2.png
  on "call $menu._PlayButton" "call $levels._LevelButton 1" | frame menu-briefing.png
  on "call $menu._PlayButton" "call $levels._LevelButton 2" | frame menu-briefing-trial-offer.png
  on "call $menu._DailyBonusButton" | frame menu-daily-reward.png
  on "call $menu._SpinWheelButton" | frame menu-spin-wheel.png
  on "call $menu._SpinWheelButton" "call SpinWheelManager._FreeButton" "wait 1" |
    frame menu-spin-wheel-turning.png
  on "call $menu._SettingButton" | frame menu-settings.png
  on "call $menu._QuitButton" | frame menu-quit.png
  player "set int COUNT 10" | frame menu-mega-pack.png

  # The mission's HUD at level 2 with the AK47, and the sniper rifle's scope.
  { mission 2; echo "kit kill body"; echo "kit hit-player 35"; echo "frames 5"; } | frame hud-mission.png
  { mission 2; echo "kit weapon 9"; echo "frames 30"; echo "kit zoom on"; echo "frames 5"; } |
    frame hud-scope.png
  { mission 2; echo "call GameManager._PauseButton"; } | frame hud-pause.png
  { mission 2; echo "kit kill body"; echo "kit kill body"; echo "wait 3"; } | frame hud-level-complete.png
  { mission 2; echo "set int ASSUALTPROMOTION 2"; echo "kit kill body"; echo "kit kill body"
    echo "wait 3"; } | frame hud-promotion.png
  { mission 2; echo "kit hit-player 200"; echo "wait 3"; } | frame hud-level-failed.png
  # The on-screen controls under two fingers (the stick, and fire where it sits on 1280x720), and
  # the touch layout editor over the pause panel.
  { mission 2; echo "input touch 1 down 250 520"; echo "frames 1"; echo "input touch 1 move 290 460"
    echo "input touch 2 down 1130 420"; } | frame hud-touch.png
  { mission 2; echo "call GameManager._PauseButton"; echo "call OptionsScreen._OpenOptions"
    echo "call OptionsScreen._OptionTab 5"; echo "call TouchLayoutEditor._OpenTouchLayout"; } |
    frame hud-touch-layout.png
}
interface_gallery
