package cook.host;

import com.tamble.veskogameshow.VeskoGameShow;

/**
 * Ticks the promotion SDK's main loop from a Java thread of its own, as the app's frame loop
 * does on the device: VeskoGameShow.nativeMainLoop() once every period until stopped.
 */
public final class SdkLoop {
    private static Thread thread;
    private static volatile boolean running;

    private SdkLoop() {}

    /** Starts the ticking thread; does nothing while one runs. */
    public static synchronized void start(long periodMillis) {
        if (thread != null) {
            return;
        }
        running = true;
        thread = new Thread(() -> {
            while (running) {
                VeskoGameShow.nativeMainLoop();
                try {
                    Thread.sleep(periodMillis);
                } catch (InterruptedException e) {
                    return;
                }
            }
        }, "sdk-main-loop");
        thread.start();
    }

    /** Stops the ticking thread and waits until its last tick has ended. */
    public static synchronized void stop() throws InterruptedException {
        if (thread == null) {
            return;
        }
        running = false;
        thread.join();
        thread = null;
    }
}
