-- The busy scene of our frame benchmarks, drawn by LÖVE: N rotated,
-- translucent 64-px sprites of four soft round pictures, each turning and
-- drifting and wrapping around the 768 x 1024 window, and four additive
-- particle effects of up to 200 (one-second life, 200 a second, spread over
-- the window, 12 px, a half turn a second). Prints the median and mean of
-- the measured frames' times (present to present), in milliseconds.
--
--     love bench/peer N [WARMUP_FRAMES MEASURED_FRAMES]

local W, H = 768, 1024
local DT = 1 / 60

-- A soft round blob of one colour, as the benchmarks' blobSurface makes it.
local function blob(size, r, g, b)
    local data = love.image.newImageData(size, size)
    data:mapPixel(function(x, y)
        local dx, dy = (x + 0.5) / size - 0.5, (y + 0.5) / size - 0.5
        local d = math.sqrt(dx * dx + dy * dy) * 2
        local a = math.max(0, 1 - d * d)
        return r / 255, g / 255, b / 255, math.floor(255 * a) / 255
    end)
    local image = love.graphics.newImage(data)
    image:setFilter("linear", "linear")
    return image
end

-- A small seeded generator, so every run draws the same scene.
local seed = 1234
local function random()
    seed = (seed * 1103515245 + 12345) % 2147483648
    return seed / 2147483648
end

function love.run()
    local n = tonumber(arg[2]) or 500
    local warmup = tonumber(arg[3]) or 120
    local measured = tonumber(arg[4]) or 300

    local tints = {{240, 90, 90}, {90, 200, 120}, {90, 120, 240}, {230, 200, 80}}
    local pictures = {}
    for i, t in ipairs(tints) do pictures[i] = blob(64, t[1], t[2], t[3]) end
    local dots = {blob(32, 255, 255, 255), blob(32, 255, 200, 160)}

    local sprites = {}
    for i = 1, n do
        sprites[i] = {
            x = random() * W, y = random() * H, angle = random() * 360,
            vx = random() * 80 - 40, vy = random() * 80 - 40, spin = random() * 180 - 90,
            picture = pictures[math.floor((i - 1) * 4 / n) + 1],
        }
    end

    local effects = {}
    for e = 1, 4 do
        local ps = love.graphics.newParticleSystem(dots[(e - 1) % 2 + 1], 200)
        ps:setEmissionRate(200)
        ps:setParticleLifetime(1)
        ps:setEmissionArea("uniform", 300, 400)
        ps:setDirection(-math.pi / 2)
        ps:setSpread(2 * math.pi)
        ps:setSpeed(30, 90)
        ps:setSizes(12 / 32)
        ps:setSpin(math.pi)
        ps:setColors(1, 0.86, 0.47, 0.78)
        ps:setPosition(W / 2, H / 2)
        ps:start()
        ps:update(1.5)  -- its steady state
        effects[e] = ps
    end

    local times = {}
    local last = love.timer.getTime()
    for frame = 1, warmup + measured do
        love.event.pump()
        for _ in love.event.poll() do end
        for _, s in ipairs(sprites) do
            s.x, s.y, s.angle = s.x + s.vx * DT, s.y + s.vy * DT, s.angle + s.spin * DT
            if s.x < 0 then s.x = s.x + W elseif s.x > W then s.x = s.x - W end
            if s.y < 0 then s.y = s.y + H elseif s.y > H then s.y = s.y - H end
        end
        for _, ps in ipairs(effects) do ps:update(DT) end

        love.graphics.origin()
        love.graphics.clear(0, 0, 0, 1)
        love.graphics.setBlendMode("alpha")
        love.graphics.setColor(1, 1, 1, 170 / 255)
        for _, s in ipairs(sprites) do
            love.graphics.draw(s.picture, s.x, H - s.y, math.rad(s.angle), 1, 1, 32, 32)
        end
        love.graphics.setColor(1, 1, 1, 1)
        love.graphics.setBlendMode("add")
        for _, ps in ipairs(effects) do love.graphics.draw(ps) end
        love.graphics.present()

        local now = love.timer.getTime()
        if frame > warmup then times[#times + 1] = (now - last) * 1000 end
        last = now
    end

    local sorted, sum = {}, 0
    for i, t in ipairs(times) do sorted[i] = t; sum = sum + t end
    table.sort(sorted)
    io.write(string.format("median_ms %.3f mean_ms %.3f frames %d\n", sorted[math.floor(#sorted / 2) + 1],
                           sum / #times, #times))
    io.flush()
    return function() return 0 end
end
