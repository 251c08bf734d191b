"""The three packaged films: actors that move over a still scene, to a tune."""

from math import ceil

WIDTH, HEIGHT, SECONDS = 1280, 720, 16


def path(*keys):
    """An expression in t that moves evenly through (time, value) pairs."""
    text = str(keys[-1][1])
    for (t0, v0), (t1, v1) in reversed(list(zip(keys, keys[1:]))):
        text = f"if(lt(t,{t1}),{v0}+({v1 - v0})*max(t-{t0},0)/{t1 - t0},{text})"
    return text


def actor(what, size, x, y, start=0, end=SECONDS):
    """A picture whose middle is at x, y (numbers or expressions, from the top left) between two times."""
    return picture(f"{ceil(size * 1.1)} density=1: {what} {size}"), x, y, start, end


def film(name, scene, tune, *actors):
    inputs = ["-loop", "1", "-framerate", "24", "-i", picture(f"{WIDTH}x{HEIGHT} density=1: {scene}")]
    steps = ["[0]null[v0]"]
    for n, (image, x, y, start, end) in enumerate(actors, 1):
        inputs += ["-i", image]
        steps.append(f"[v{n - 1}][{n}]overlay=x='{x}-w/2':y='{y}-h/2':enable='between(t,{start},{end})'[v{n}]")
    steps.append(f"[v{len(actors)}]fade=in:d=0.4,fade=out:st={SECONDS - 0.6}:d=0.6,format=yuv420p[film]")
    video = run("ffmpeg", "-loglevel", "error", *inputs, "-i", sound(tune), "-filter_complex", ";".join(steps),
                "-map", "[film]", "-map", f"{len(actors) + 1}:a", "-af", "apad", "-t", str(SECONDS),
                "-c:v", "libx264", "-preset", "veryfast", "-crf", "23", "-threads", "2", "-c:a", "aac",
                "-movflags", "+faststart", "-fflags", "+bitexact", "film.mp4")
    for language in "en", "sv":  # They have no words, so both languages get the same film.
        write(f"/films/movies_plix_razi_toy/{name}_{language}_720P.mp4", video)


def hop(height, rate=7):
    return f"{height}*abs(sin(t*{rate}))"


# A duckling asks a pig and a frog, and then finds its mother.
walk = path((0, -100), (2, 170), (4.5, 170), (6, 500), (8.5, 500), (11, 860))
film("film_duckling", "meadow cover; pond 400,230 480",
     "128 -5dB: clarinet C2 E2 G2 E2 | F2 A2 G4 | C2 E2 G2 E2 | F2 E2 D4 | E2 G2 c2 G2 | A2 c2 e4 | d2 c2 B2 d2 | c8;"
     " pizzicato -5dB C,4 G,4 | F,4 C,4 | C,4 G,4 | F,4 G,4 | C,4 E,4 | F,4 C,4 | G,4 G,4 | C,8",
     actor("pig", 190, 350, 530),
     actor("frog", 120, 670, f"580-if(between(t,6,8.5),{hop(26)},0)"),
     actor("duck", 220, path((0, 1420), (8.5, 1420), (10.5, 1050)), "520+6*sin(t*3)"),
     actor("baby-chick flip", 120, walk, f"580-{hop(22)}"),
     actor("red-question-mark", 80, 170, 450, 2.3, 4.4),
     actor("red-question-mark", 80, 500, 450, 6.3, 8.4),
     *(actor("heart", 70, f"{900 + 60 * i}+14*sin(t*4+{i})", path((11 + i * 0.7, 470), (16, 100 + 50 * i)), 11 + i * 0.7)
       for i in range(3)))

# A rocket flies to the moon, and is welcomed there.
film("film_rocket", "rect night>dusk; starry_sky cover; ringed-planet -420,-210 150; land -640,330 -400,290 0,340 640,400 grass",
     "128 -5dB: celesta C2 G2 c4 | D2 A2 d4 | E2 B2 e4 | d2 B2 G4 | c2 e2 g4 | a2 g2 e4 | f2 e2 d2 B2 | c8;"
     " strings -9dB [C,8G,8] | [D,8A,8] | [E,8B,8] | [G,8D8] | [C,8G,8] | [F,8C8] | [G,8D8] | [C,8G,8]",
     actor("alien", 120, 1010, path((10, 330), (11, 140)) + f"-if(gt(t,11),{hop(18)},0)", 10),
     actor("full-moon-face", 300, 1010, "330+8*sin(t*2)"),
     actor("comet", 130, path((4, 1380), (7, -100)), path((4, -60), (7, 420)), 4, 7),
     actor("rocket", 230, path((0, 190), (2.5, 190), (6, 480), (9.5, 740)) + "+if(lt(t,2.5),4*sin(t*50),0)",
           path((0, 590), (2.5, 590), (6, 440), (9.5, 300)) + "+if(gt(t,2.5),10*sin(t*3),0)"),
     *(actor("star", 64, 500 + 150 * i, f"{150 + 380 * (i % 2)}-{hop(20, 4 + i)}", 11.5 + i * 0.5) for i in range(4)))

# Rain and sun make a seed grow into a flower for the bee.
cloud = path((0, -200), (2.5, 640), (6, 640), (8, 1500))
film("film_seed", "sky cover; land -640,220 0,180 640,230 grass; oval 0,250 260x60 earth; apple_tree -500,70 360; bush 520,250 260",
     "128 -5dB: flute E2 D2 C4 | E2 F2 G4 | A2 G2 F2 E2 | D8 | E2 G2 c4 | d2 e2 c4 | A2 c2 B2 d2 | c8;"
     " harp -6dB C,2G,2C2G,2 | C,2G,2E2G,2 | F,2A,2C2A,2 | G,2B,2D2B,2 | C,2G,2C2E2 | A,2C2E2C2 | F,2A,2G,2B,2 | C,8",
     actor("chestnut", 60, 640, 590, 0, 6),
     *(actor("droplet", 44, 560 + 55 * i, f"230+mod(t*420+{i * 130},340)", 2.6, 5.8) for i in range(4)),
     actor("cloud", 330, cloud, 170),
     actor("sunshine", 260, path((6.5, 1450), (8.5, 1040)), 150),
     actor("seedling", 110, 640, 560, 6, 8.5),
     actor("seedling", 200, 640, 516, 8.5, 10.5),
     actor("sunflower", 380, "640+5*sin(t*2)", 436, 10.5),
     actor("honeybee flip", 110, path((11, -80), (13.5, 500)), "330+26*sin(t*6)", 11))
