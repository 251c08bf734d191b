-- Bounces N blended 32 x 32 sprites off the window's edges and batches them, as bench/drawing_bench.cpp does with ours.
-- Prints the median time of moving and batching, apart from the driver's drawing, over the timed frames.
local count = tonumber(arg[2] or "10000")
local warmUp, timed = 30, 150
local side = 32

local sprites = {}
local batch
local frame = 0
local times = {}

function love.load()
    local pixels = love.image.newImageData(side, side)
    pixels:mapPixel(function() return 1, 200 / 255, 0, 0.5 end)
    batch = love.graphics.newSpriteBatch(love.graphics.newImage(pixels), count, "stream")
    love.math.setRandomSeed(1)
    local width, height = love.graphics.getDimensions()
    for i = 1, count do
        local angle = love.math.random() * 2 * math.pi
        local speed = love.math.random() * 200
        sprites[i] = {x = love.math.random() * width, y = love.math.random() * height,
                      dx = math.cos(angle) * speed, dy = math.sin(angle) * speed}
    end
end

local function moveAndBatch(seconds)
    local width, height = love.graphics.getDimensions()
    batch:clear()
    for i = 1, count do
        local s = sprites[i]
        s.x = s.x + s.dx * seconds
        s.y = s.y + s.dy * seconds
        if s.x < 0 or s.x > width then s.dx = -s.dx end
        if s.y < 0 or s.y > height then s.dy = -s.dy end
        batch:add(s.x, s.y, 0, 1, 1, side / 2, side / 2)
    end
    batch:flush()
end

function love.update() end

function love.draw()
    local start = love.timer.getTime()
    moveAndBatch(1 / 60)
    local spent = love.timer.getTime() - start
    love.graphics.setBlendMode("alpha")
    love.graphics.draw(batch)

    frame = frame + 1
    if frame > warmUp then times[#times + 1] = spent end
    if #times == timed then
        table.sort(times)
        print(string.format("%d %.4f %.4f", count, times[math.floor(timed / 2) + 1] * 1000, times[1] * 1000))
        love.event.quit()
    end
end
