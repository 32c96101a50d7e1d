-- The peer side of the benchmark: a 768 x 1024 window, vsync off, nothing
-- but graphics, window and timer.
function love.conf(t)
    t.window.title = "peer"
    t.window.width = 768
    t.window.height = 1024
    t.window.vsync = 0
    t.window.msaa = 0
    t.modules.audio = false
    t.modules.sound = false
    t.modules.joystick = false
    t.modules.physics = false
    t.modules.touch = false
    t.modules.video = false
end
