package com.rarezizorarid.LANTERNVAULTS;

/**
 * The activity as the library knows it: the methods it calls by name, and the callbacks it exports. An app
 * ties the four abstract methods to its game services and its store.
 */
public abstract class LANTERNVAULTS {
  private static volatile Object activity;

  static {
    System.loadLibrary("tavin");
  }

  public static void setActivity(Object current) { activity = current; }

  protected abstract void showBoard(String board);
  protected abstract void submitScore(String board, int score);
  public abstract void UpdateAchievementRate(String achievement, int percent);
  /** Must be answered once, from any thread: by running {@code paid}, or by {@link #buyFailedFunc}. */
  protected abstract void sell(int priceInWon, Runnable paid);

  // Called by the library, on the rendering thread.
  public static Object GetJAVA_Activity() { return activity; }

  public void LoadAchievements() { showBoard("Achievements"); }
  public void LoadDungeonPowerLeaderBoards() { showBoard("Dungeon"); }
  public void LoadRizeziPowerLeaderBoards() { showBoard("Rizezi"); }
  public void LoadTavinPowerLeaderBoards() { showBoard("Tavin"); }

  public void UpdateDungeonPowerLeaderboard(int score) { submitScore("Dungeon", score); }
  public void UpdateRizeziPowerLeaderboard(int score) { submitScore("Rizezi", score); }
  public void UpdateTavinPowerLeaderboard(int score) { submitScore("Tavin", score); }

  public void BuyMagicStone1100() { sell(1100, this::buySuccess1100Func); }
  public void BuyMagicStone5500() { sell(5500, this::buySuccess5500Func); }
  public void BuyMagicStone11000() { sell(11000, this::buySuccess11000Func); }
  public void BuyMagicStone33000() { sell(33000, this::buySuccess33000Func); }
  public void BuyMagicStone55000() { sell(55000, this::buySuccess55000Func); }
  public void BuyMagicStone99000() { sell(99000, this::buySuccess99000Func); }

  // Exported by the library; any thread may call them.
  public native void GoogleGameServiceSingnSuccess();
  public native void buySuccess1100Func();
  public native void buySuccess5500Func();
  public native void buySuccess11000Func();
  public native void buySuccess33000Func();
  public native void buySuccess55000Func();
  public native void buySuccess99000Func();
  public native void buyFailedFunc();
}
