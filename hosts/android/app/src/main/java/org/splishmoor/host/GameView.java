package org.splishmoor.host;

import android.content.Context;
import android.opengl.GLSurfaceView;
import android.view.MotionEvent;
import javax.microedition.khronos.egl.EGLConfig;
import javax.microedition.khronos.opengles.GL10;

/**
 * The GL surface view the game draws in. Its render thread makes an OpenGL
 * ES 2 context current and calls the natives: nativeInit each time the
 * surface (and with it the context) is made, nativeRender every frame.
 * Touches and the back key are handed to that thread, in surface pixels.
 */
final class GameView extends GLSurfaceView {
    GameView(Context context, String packPath) {
        super(context);
        setEGLContextClientVersion(2);
        setEGLConfigChooser(8, 8, 8, 8, 0, 0);
        setRenderer(new Renderer(packPath));
        setRenderMode(RENDERMODE_CONTINUOUSLY);
    }

    private static final class Renderer implements GLSurfaceView.Renderer {
        private final String packPath;
        private boolean pathSet;
        private boolean surfaceNew;

        Renderer(String packPath) {
            this.packPath = packPath;
        }

        @Override
        public void onSurfaceCreated(GL10 unused, EGLConfig config) {
            if (!pathSet) {
                GameRenderer.nativeSetAssetPath(packPath);
                pathSet = true;
            }
            surfaceNew = true;
        }

        @Override
        public void onSurfaceChanged(GL10 unused, int width, int height) {
            // The size comes with the change that follows every creation.
            if (surfaceNew) {
                GameRenderer.nativeInit(width, height);
                surfaceNew = false;
            }
        }

        @Override
        public void onDrawFrame(GL10 unused) {
            GameRenderer.nativeRender();
        }
    }

    @Override
    public boolean onTouchEvent(MotionEvent e) {
        final int action = e.getActionMasked();
        final int index = e.getActionIndex();
        switch (action) {
            case MotionEvent.ACTION_DOWN:
            case MotionEvent.ACTION_POINTER_DOWN: {
                final int id = e.getPointerId(index);
                final float x = e.getX(index), y = e.getY(index);
                queueEvent(() -> GameRenderer.nativeTouchesBegin(id, x, y));
                break;
            }
            case MotionEvent.ACTION_UP:
            case MotionEvent.ACTION_POINTER_UP: {
                final int id = e.getPointerId(index);
                final float x = e.getX(index), y = e.getY(index);
                queueEvent(() -> GameRenderer.nativeTouchesEnd(id, x, y));
                break;
            }
            case MotionEvent.ACTION_MOVE:
                everyPointer(e, GameRenderer::nativeTouchesMove);
                break;
            case MotionEvent.ACTION_CANCEL:
                everyPointer(e, GameRenderer::nativeTouchesCancel);
                break;
            default:
                return false;
        }
        return true;
    }

    private interface TouchPhase {
        void deliver(int id, float x, float y);
    }

    /** One phase for every finger of the event, on the render thread. */
    private void everyPointer(MotionEvent e, TouchPhase phase) {
        for (int i = 0; i < e.getPointerCount(); ++i) {
            final int id = e.getPointerId(i);
            final float x = e.getX(i), y = e.getY(i);
            queueEvent(() -> phase.deliver(id, x, y));
        }
    }

    void backKey() {
        queueEvent(GameRenderer::nativeKeyBack);
    }

    void pauseGame() {
        queueEvent(GameRenderer::nativeOnPause);
        onPause();
    }

    void resumeGame() {
        onResume();
        queueEvent(GameRenderer::nativeOnResume);
    }
}
