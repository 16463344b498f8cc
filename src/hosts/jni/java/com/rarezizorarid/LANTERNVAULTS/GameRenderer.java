package com.rarezizorarid.LANTERNVAULTS;

/** The way into the game for whoever owns the drawing surface. Every call is made on the rendering thread. */
public final class GameRenderer {
  public static final int TOUCH_BEGAN = 0;
  public static final int TOUCH_MOVED = 1;
  public static final int TOUCH_ENDED = 2;
  public static final int KEY_BACK = 4;

  static {
    System.loadLibrary("tavin");
  }

  // The library reads these when it launches the game.
  private final String assetDir;
  private final String saveDir;

  public GameRenderer(String assetDir, String saveDir) {
    this.assetDir = assetDir;
    this.saveDir = saveDir;
  }

  /** Each time the GL surface is created. The first call launches the game. */
  public native void RendererNativeInit(int width, int height);

  /**
   * Runs the steps that are due and, if asked, draws into the current OpenGL ES 2 context. Returns false once
   * the player has quit, or when a save file that is there can't be read (the log names it, and it is kept).
   */
  public native boolean RendererNativeFrame(boolean draw);

  /** {@code places} holds an x and a y for each id, in pixels from the top left corner. */
  public native void RendererNativeTouch(int phase, int[] ids, float[] places);

  public native void RendererNativeKey(int key);

  public native void RendererNativePause();

  public native void RendererNativeResume();
}
