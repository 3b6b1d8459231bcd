/*
 * Turns the text a label holds into the text it shows, using one constant table whose lines pair
 * an English and a Chinese wording. shownText answers a time objective itself when it has the
 * limit; otherwise lineOf looks for the line, whole captions first, then patterns, whose varying
 * parts fill cuts out. Those parts pass through shownText again before they go into the chosen
 * wording. They are views into the stored text, which must therefore stay alive until the result
 * is built.
 */
#include "game/common/display_texts.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace game {

namespace {

// The wordings of a line need the same holes in the same order, since the parts cut from one are
// put into the other by position. Where two lines share a wording the earlier one wins: a stored
// "装备" reads "LOADOUT" in English, because that line stands before "EQUIP".
struct Line {
  std::string_view english;
  std::string_view chinese;
  // Only matched, never shown: a stored "12 HeadShots" reads "12 head shots" in English.
  std::string_view alsoStored = {};  // another form a label may hold, shown as the two above
};

// Every caption, title, notice and objective the game draws, in English and in Chinese. Where a
// text is stored in Chinese (the briefing's objectives, the profile notice) its Chinese form is
// that text; the English form is what an English player reads instead.
constexpr Line kLines[] = {
    // --- the briefing's and the mission's objectives ----------------------------------------
    {"MISSION {}", "任务 {}"},
    {"Defeat the enemies", "击败敌人"},
    {"Mission Complete", "完成任务"},
    {"Over {}% health left", "超过{}％的生命值", "Over {}% HP"},
    {"{} head shots", "{}个爆头", "{} HeadShots"},
    // --- main menu and settings ------------------------------------------------------------
    {"STRIKE CAMPAIGN", "突击战役"},
    {"PLAY", "开始游戏"},
    {"WEAPONS", "武器"},
    {"WEAPON SHOP", "武器商店"},
    {"SETTINGS", "设置"},
    {"OPTIONS", "选项"},
    {"MUSIC", "音乐"},
    {"SOUND", "音效"},
    {"RATE", "评分"},
    {"SHARE", "分享"},
    {"SUPPORT", "客服"},
    {"PRIVACY", "隐私"},
    {"MORE GAMES", "更多游戏"},
    {"CLEAR DATA", "清除数据"},
    {"QQ LOGIN", "QQ 登录"},
    {"WECHAT LOGIN", "微信登录"},
    {"Logged in", "已登录"},
    {"DAILY BONUS", "每日奖励"},
    {"DAILY REWARD", "每日奖励"},
    {"SPIN WHEEL", "幸运转盘"},
    {"Leave the campaign?", "离开战役？"},
    {"YES", "是"},
    {"NO", "否"},
    {"BACK", "返回"},
    {"MENU", "菜单"},
    {"LOADING...", "加载中…"},
    {"Welcome, soldier! Your starting kit is ready.", "欢迎你，士兵！你的初始装备已备好。"},
    {"200 cash  20 gold  80 energy  5 grenades  5 health kits",
     "200 现金  20 金币  80 能量  5 枚手雷  5 个医疗包"},
    {"COLLECT", "领取"},
    {"CLAIM", "领取"},
    {"DAY {}", "第 {} 天"},
    {"SPIN", "旋转"},
    {"FREE SPIN", "免费旋转"},
    {"SPIN FOR {} GOLD", "{} 金币转一次"},
    {"NEXT FREE SPIN IN {}", "下次免费旋转：{}"},
    // --- level selection and the briefing ---------------------------------------------------
    {"SELECT MISSION", "选择任务"},
    {"COLLECT {} STARS TO UNLOCK", "收集 {} 颗星解锁"},
    {"UNLOCK ALL LEVELS", "解锁全部关卡"},
    {"START", "开始"},
    {"SWAP", "交换"},
    {"Primary", "主武器"},
    {"Secondary", "副武器"},
    {"PRIMARY", "主武器"},
    {"SECONDARY", "副武器"},
    {"PRIMARY: {}", "主武器：{}"},
    {"SECONDARY: {}", "副武器：{}"},
    {"SWAP WEAPONS", "交换武器"},
    {"UPGRADE", "升级"},
    {"OBJECTIVES", "任务目标"},
    {"LOADOUT", "装备"},
    {"SUPPLIES", "补给"},
    {"TRY THE {}", "试用 {}"},
    {"TRY IT FREE", "免费试用"},
    {"FREE TRIAL: {}, FULLY UPGRADED", "免费试用：{}，满级"},
    {"Take it into this mission on loan.", "借用它打这一关。"},
    // --- shops --------------------------------------------------------------------------------
    {"CASH", "现金"},
    {"GOLD", "金币"},
    {"ENERGY", "能量"},
    {"{} CASH", "{} 现金"},
    {"{} GOLD", "{} 金币"},
    {"{} ENERGY", "{} 能量"},
    {"+{} CASH", "+{} 现金"},
    {"+{} GOLD", "+{} 金币"},
    {"+{} ENERGY", "+{} 能量"},
    {"+{} GRENADE", "+{} 枚手雷"},
    {"+{} GRENADES", "+{} 枚手雷"},
    {"+{} HEALTH KIT", "+{} 个医疗包"},
    {"+{} HEALTH KITS", "+{} 个医疗包"},
    {"FREE {} CASH", "免费 {} 现金"},
    {"FREE {} GOLD", "免费 {} 金币"},
    {"FREE {} ENERGY", "免费 {} 能量"},
    {"{} ENERGY FOR {} GOLD", "{} 能量：{} 金币"},
    {"FREE: WATCH A VIDEO", "免费：观看视频"},
    {"WATCH A VIDEO", "观看视频"},
    {"ELITE", "精英"},
    {"ELITE PACKAGE", "精英礼包"},
    {"LUXURY PACKAGE", "豪华礼包"},
    {"{} GRENADES + {} HEALTH KITS + {} + {}", "{} 枚手雷 + {} 个医疗包 + {} + {}"},
    {"MEGA PACK: {} FULLY UPGRADED", "超级礼包：{} 满级"},
    {"GET IT", "获取"},
    {"BUY", "购买"},
    {"BUY FOR {}?", "花 {} 购买？"},
    {"EQUIP", "装备"},
    {"EQUIPPED", "已装备"},
    {"UNLOCK", "解锁"},
    {"ASSAULT", "突击步枪"},
    {"SNIPER", "狙击步枪"},
    {"DAMAGE", "伤害"},
    {"MAGAZINE", "弹匣"},
    {"RANGE", "射程"},
    {"BURST FIRE", "连发"},
    {"FIRE RATE", "射速"},
    {"FULLY UPGRADED", "已满级"},
    {"WATCH", "观看"},
    // --- the mission --------------------------------------------------------------------------
    {"PAUSED", "已暂停"},
    {"ESC  RESUME      ENTER  SELECT", "ESC  继续      ENTER  选择"},
    {"B  RESUME      A  SELECT", "B  继续      A  选择"},
    {"RESUME", "继续"},
    {"RESTART", "重新开始"},
    {"QUIT", "退出"},
    {"RETRY", "重试"},
    {"NEXT", "下一关"},
    {"SKIP", "跳过"},
    {"MISSION COMPLETE", "任务完成"},
    {"MISSION FAILED", "任务失败"},
    {"You were killed.", "你阵亡了。"},
    {"x3 REWARD", "三倍奖励"},
    {"HEAD SHOT!", "爆头！"},
    {"RELOADING", "换弹中"},
    {"FULL HEALTH", "满血"},
    {"WATCH A VIDEO FOR FULL HEALTH", "观看视频恢复满血"},
    {"Quit the mission? Its progress is lost.", "退出任务？本关进度将丢失。"},
    {"Restart the mission? Its progress is lost.", "重新开始任务？本关进度将丢失。"},
    // --- the options screen ---------------------------------------------------------------
    {"CONTROLS", "操作"},
    {"BINDINGS", "按键"},
    {"DISPLAY", "显示"},
    {"AUDIO", "声音"},
    {"GAMEPLAY", "游戏"},
    {"MOUSE SENSITIVITY", "鼠标灵敏度"},
    {"ZOOMED SENSITIVITY", "瞄准灵敏度"},
    {"INVERT MOUSE Y", "鼠标 Y 轴反转"},
    {"INVERT PAD Y", "手柄 Y 轴反转"},
    {"PAD SENSITIVITY", "手柄灵敏度"},
    {"PAD DEAD ZONE", "手柄死区"},
    {"ZOOM", "瞄准"},
    {"HOLD", "按住"},
    {"TOGGLE", "切换"},
    {"PAD AIM SLOW-DOWN", "手柄瞄准减速"},
    {"WINDOW", "窗口模式"},
    {"WINDOWED", "窗口"},
    {"BORDERLESS", "无边框"},
    {"FULLSCREEN", "全屏"},
    {"RESOLUTION", "分辨率"},
    {"VERTICAL SYNC", "垂直同步"},
    {"FRAME RATE CAP", "帧率上限"},
    {"UNLIMITED", "不限"},
    {"FIELD OF VIEW", "视野"},
    {"SHADOWS", "阴影"},
    {"LOW", "低"},
    {"HIGH", "高"},
    {"MULTISAMPLING", "多重采样"},
    {"INTERFACE SCALE", "界面缩放"},
    {"MASTER VOLUME", "总音量"},
    {"EFFECTS VOLUME", "音效音量"},
    {"MUSIC VOLUME", "音乐音量"},
    {"MUTE IN BACKGROUND", "后台静音"},
    {"CROSSHAIR COLOUR", "准星颜色"},
    {"WHITE", "白色"},
    {"GREEN", "绿色"},
    {"YELLOW", "黄色"},
    {"CYAN", "青色"},
    {"RED", "红色"},
    {"CROSSHAIR SIZE", "准星大小"},
    {"DAMAGE ARCS", "受击方向提示"},
    {"CAMERA SHAKE", "镜头晃动"},
    {"LANGUAGE", "语言"},
    {"DIFFICULTY", "难度"},
    {"EASY", "简单"},
    {"NORMAL", "普通"},
    {"HARD", "困难"},
    {"SHOW FPS", "显示帧率"},
    {"OFF", "关"},
    {"ON", "开"},
    {"TOUCH", "触屏"},
    {"LOOK SENSITIVITY", "视角灵敏度"},
    {"INVERT LOOK Y", "视角 Y 轴反转"},
    {"LOOK ACCELERATION", "视角加速"},
    {"STICK SIZE", "摇杆大小"},
    {"BUTTON OPACITY", "按键不透明度"},
    {"EDIT LAYOUT", "编辑布局"},
    {"RESET LAYOUT", "重置布局"},
    {"DRAG A BUTTON TO MOVE IT", "拖动按键即可移动"},
    {"RESET", "重置"},
    {"DONE", "完成"},
    {"LEFT FIRE", "左侧开火"},
    {"WEAPON SWITCH", "切换武器"},
    {"ACTION", "动作"},
    {"KEYBOARD / MOUSE", "键盘 / 鼠标"},
    {"GAMEPAD", "手柄"},
    {"RESET TO DEFAULTS", "恢复默认"},
    {"ESC / VIEW TO CANCEL", "按 ESC / VIEW 取消"},
    {"PRESS A KEY FOR {}", "请按下用于“{}”的键"},
    {"PRESS A PAD BUTTON FOR {}", "请按下用于“{}”的手柄按键"},
    {"{} IS ALREADY {}", "{} 已用于 {}"},
    {"CLEAR", "清除"},
    {"CANCEL", "取消"},
    {"MOVE FORWARD", "前进"},
    {"MOVE BACK", "后退"},
    {"MOVE LEFT", "左移"},
    {"MOVE RIGHT", "右移"},
    {"FIRE", "开火"},
    {"AIM", "瞄准"},
    {"RELOAD", "换弹"},
    {"JUMP", "跳跃"},
    {"SPRINT", "冲刺"},
    {"GRENADE", "手雷"},
    {"WEAPON 1", "武器 1"},
    {"WEAPON 2", "武器 2"},
    {"NEXT WEAPON", "下一把武器"},
    {"PREVIOUS WEAPON", "上一把武器"},
    {"HEALTH KIT", "医疗包"},
    {"PAUSE", "暂停"},
    {"KEEP THESE SETTINGS? {}", "保留这些设置？{}"},
    {"KEEP", "保留"},
    {"REVERT", "还原"},
    {"{} FPS", "{} 帧/秒"},
    // --- the profile notice -----------------------------------------------------------------
    {"Progress cannot be saved", "无法保存进度"},
    {"GOT IT", "知道了"},
    {"This profile comes from a newer version of the game. It is left as it is, and nothing of "
     "this session will be saved.",
     "这份存档来自更新版本的游戏，将保持原样不被改动。本次游戏的进度不会被保存。"},
    {"The profile's folder or disk cannot be written. You can play on with the progress you have, "
     "but nothing of this session will be saved.",
     "存档所在的文件夹或磁盘无法写入。你可以继续使用已有进度游戏，但本次游戏的进度不会被保存。"},
    {"The profile cannot be used ({}). Nothing of this session will be saved.",
     "存档无法使用（{}）。本次游戏的进度不会被保存。"},
    // --- the line over every scene while saves fail ----------------------------------------
    {"PROGRESS CANNOT BE SAVED: DISK FULL", "无法保存进度：磁盘已满"},
    {"PROGRESS CANNOT BE SAVED", "无法保存进度"},
    // --- the desktop's own screens in place of a phone's ----------------------------------
    {"Advertisement", "广告"},
    {"Close", "关闭"},
    {"Skip", "跳过"},
    {"Cancel", "取消"},
    {"Sign in", "登录"},
    {"Sign in with {}", "使用 {} 登录"},
    {"Your progress stays on this computer.", "你的进度保存在这台电脑上。"},
    {"Are you sure?", "确定吗？"},
    {"Delete", "删除"},
    {"Delete your progress and settings and start again?", "删除你的进度和设置并重新开始？"},
    {"Not available on this platform", "此平台不提供该服务"},
    {"Opening {}", "正在打开 {}"},
    {"Loading", "加载中"},
};

constexpr std::string_view kHole = "{}";

std::string_view side(const Line& line, Language language) {
  return language == Language::Chinese ? line.chinese : line.english;
}

// The parts of text that fill the holes of pattern, or nothing when text is not of its form.
// Each hole takes at least one character and as few as let the rest match.
bool fill(std::string_view pattern, std::string_view text, std::vector<std::string_view>& holes) {
  const size_t hole = pattern.find(kHole);
  // With no hole left the two must be equal to the end, so a hole that closes the pattern has to
  // take everything that remains.
  if (hole == std::string_view::npos) return pattern == text;
  // A text shorter than the fixed part compares unequal here, so remove_prefix below never takes
  // more than there is.
  if (text.substr(0, hole) != pattern.substr(0, hole)) return false;
  const std::string_view rest = pattern.substr(hole + kHole.size());
  text.remove_prefix(hole);
  // For "{} GOLD" and "20 GOLD", the part "2" leaves "0 GOLD", which is not " GOLD"; the next
  // length gives "20" and fits. An empty text never enters the loop, so no hole is filled with
  // nothing.
  for (size_t length = 1; length <= text.size(); ++length) {
    holes.push_back(text.substr(0, length));
    if (fill(rest, text.substr(length), holes)) return true;
    // Taking the failed part back leaves holes as it was on entry, so the outer call can go on
    // with a longer part of its own.
    holes.pop_back();
  }
  return false;
}

// The line holding stored on either side, and the parts filling its holes.
const Line* lineOf(std::string_view stored, std::vector<std::string_view>& holes) {
  // Lines without holes first, so a caption is never taken for a pattern's filling.
  for (const Line& line : kLines) {
    // The English side decides for the whole line. "MISSION COMPLETE" would also fit "MISSION {}"
    // with the part "COMPLETE", but this pass returns its own line first.
    if (line.english.find(kHole) != std::string_view::npos) continue;
    if (stored == line.english || stored == line.chinese || stored == line.alsoStored) return &line;
  }
  // Of the patterns the text fits, the one with the most fixed text: "{} ENERGY FOR {} GOLD"
  // before "{} GOLD".
  const Line* best = nullptr;
  size_t bestFixed = 0;
  std::vector<std::string_view> candidate;
  for (const Line& line : kLines) {
    if (line.english.find(kHole) == std::string_view::npos) continue;
    for (std::string_view pattern : {line.english, line.chinese, line.alsoStored}) {
      candidate.clear();
      if (pattern.empty() || !fill(pattern, stored, candidate)) continue;
      // Each hole is two bytes of the pattern. "80 ENERGY FOR 10 GOLD" scores 21 - 4 = 17 on the
      // full offer and 7 - 2 = 5 on "{} GOLD", where the part would be "80 ENERGY FOR 10".
      const size_t fixed = pattern.size() - 2 * candidate.size();
      // A tie keeps the earlier line. The parts are copied along with the line, so holes belongs
      // to the best pattern and not to the last one tried.
      if (!best || fixed > bestFixed) {
        best = &line;
        bestFixed = fixed;
        holes = candidate;
      }
      break;
    }
  }
  return best;
}

bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// Every wording the time objective has been written in.
bool isTimeObjective(std::string_view text) {
  // Only the beginning is compared, so the time written after it may be anything.
  return startsWith(text, "Target Time") || startsWith(text, "目标时间") ||
         startsWith(text, "Finish within");
}

}  // namespace

// Rounding up comes before the split into minutes: 99.2 becomes 100 and gives "1:40", 65 gives
// "1:05", and a negative value is held at "0:00". Minutes do not roll over into hours, so 3600
// gives "60:00".
std::string minutesAndSeconds(float seconds) {
  const int whole = std::max(0, static_cast<int>(std::ceil(seconds)));
  const int s = whole % 60;
  return std::to_string(whole / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

std::string shownText(std::string_view stored, Language language, std::optional<float> timeLimit) {
  // An empty label must stop here: lineOf would find it equal to the empty alsoStored of the first
  // caption, and the label would show "Defeat the enemies".
  if (stored.empty()) return {};
  // The limit replaces the whole stored text, including any other time written in it. Without a
  // limit the objective goes on to the table, which has no line for it, and shows as stored.
  if (timeLimit && isTimeObjective(stored)) {
    const std::string time = minutesAndSeconds(*timeLimit);
    return language == Language::Chinese ? "目标时间：" + time : "Finish within " + time;
  }
  std::vector<std::string_view> holes;
  const Line* line = lineOf(stored, holes);
  if (!line) return std::string(stored);
  std::vector<std::string> filled;
  // "BUY FOR 500 CASH?" has the part "500 CASH", which becomes "500 现金", so Chinese shows "花 500
  // 现金 购买？". The recursion ends because each pattern has fixed text, which makes a part shorter
  // than the text it was cut from.
  for (std::string_view hole : holes) filled.push_back(shownText(hole, language));
  const std::string_view pattern = side(*line, language);
  std::string text;
  size_t next = 0, index = 0;
  // next is the first byte not yet copied. Each round adds the fixed text up to a hole and then
  // the part of the same position; the return adds what follows the last hole, or the whole of a
  // caption without holes.
  for (size_t at = pattern.find(kHole); at != std::string_view::npos;
       at = pattern.find(kHole, next)) {
    text += pattern.substr(next, at - next);
    if (index < filled.size()) text += filled[index++];
    next = at + kHole.size();
  }
  return text + std::string(pattern.substr(next));
}

// The parts are dropped unchecked: "MISSION 7" counts through its line although "7" has none. Time
// objectives are asked about separately because shownText words them without a line of the table.
bool inTable(std::string_view stored) {
  std::vector<std::string_view> holes;
  return isTimeObjective(stored) || lineOf(stored, holes) != nullptr;
}

}  // namespace game
