import com.rarezizorarid.LANTERNVAULTS.GameRenderer;
import com.rarezizorarid.LANTERNVAULTS.LANTERNVAULTS;
import java.util.Scanner;

/** Runs the library, without drawing, by a script on standard input, and prints what the game asks of it. */
public final class ScriptedActivity extends LANTERNVAULTS {
  private static final int FRAME_MILLISECONDS = 17;

  private final GameRenderer renderer;
  private boolean throwing;
  private Runnable paid;

  private ScriptedActivity(GameRenderer renderer) { this.renderer = renderer; }

  @Override protected void showBoard(String board) { report("show " + board); }
  @Override protected void submitScore(String board, int score) { report("score " + board + " " + score); }
  @Override public void UpdateAchievementRate(String id, int percent) { report("rate " + id + " " + percent); }

  @Override protected void sell(int priceInWon, Runnable paid) {
    report("sell " + priceInWon);
    this.paid = paid;
  }

  private void report(String call) {
    if (throwing) throw new IllegalStateException("refused: " + call);
    System.out.println(call);
  }

  // Counts frames instead of time, so that a busy machine only makes the script slower.
  private void runFrames(int count) throws InterruptedException {
    for (int frame = 0; frame < count; ++frame) {
      Thread.sleep(FRAME_MILLISECONDS);
      if (!renderer.RendererNativeFrame(false)) {
        System.out.println("ended");
        System.exit(0);
      }
    }
  }

  private void fromAnotherThread(Runnable answer) throws InterruptedException {
    Thread thread = new Thread(answer);
    thread.start();
    while (thread.isAlive()) runFrames(1);
  }

  private void tap(float x, float y) throws InterruptedException {
    renderer.RendererNativeTouch(GameRenderer.TOUCH_BEGAN, new int[] {7}, new float[] {x, y});
    runFrames(3);
    renderer.RendererNativeTouch(GameRenderer.TOUCH_ENDED, new int[] {7}, new float[] {x, y});
  }

  private void run(String command, Scanner words) throws InterruptedException {
    switch (command) {
      case "init" -> renderer.RendererNativeInit(words.nextInt(), words.nextInt());
      case "frames" -> runFrames(words.nextInt());
      case "tap" -> tap(words.nextInt(), words.nextInt());
      case "back" -> renderer.RendererNativeKey(GameRenderer.KEY_BACK);
      case "pause" -> renderer.RendererNativePause();
      case "resume" -> renderer.RendererNativeResume();
      case "say" -> System.out.println(words.next());
      case "signin" -> fromAnotherThread(this::GoogleGameServiceSingnSuccess);
      case "pay" -> fromAnotherThread(paid);
      case "refuse" -> fromAnotherThread(this::buyFailedFunc);
      case "activity" -> {
        String kind = words.next();
        throwing = kind.equals("throwing");
        setActivity(kind.equals("none") ? null : kind.equals("bare") ? new Object() : this);
      }
      default -> throw new IllegalArgumentException(command);
    }
  }

  public static void main(String[] folders) throws InterruptedException {
    ScriptedActivity activity = new ScriptedActivity(new GameRenderer(folders[0], folders[1]));
    setActivity(activity);
    Scanner words = new Scanner(System.in);
    while (words.hasNext()) activity.run(words.next(), words);
  }
}
