"""The plan of a maze: a tree of corridors over a grid of cells, and the curves that draw it. y points down."""
import math
import random

WIDTH, HEIGHT = 990, 740  # What a 4:3 screen leaves for the grid.
UNDER_BACK_BUTTON = (0, 0)
TRIES = 1500


class Layout:
    """Of many random trees, the one whose way to the goal is nearest to `length` cells and has most forks."""

    def __init__(self, seed, columns, rows, clearings, length, corridor):
        self.columns, self.rows, self.corridor = columns, rows, corridor
        self.cells = {(x, y) for x in range(columns) for y in range(rows)} - {UNDER_BACK_BUTTON, *clearings}
        self.start = (0, rows - 1)
        dice = random.Random(seed)
        self.parents = min((self._carve(dice) for _ in range(TRIES)), key=lambda tree: self._misfit(tree, length))
        self.route = self._longest_route(self.parents)
        self.goal = self.route[-1]
        self.links = {cell: [] for cell in sorted(self.cells)}
        for cell, parent in self.parents.items():
            if parent:
                self.links[cell].append(parent)
                self.links[parent].append(cell)
        self.curves = [curve for cell in self.links for curve in self._curves(cell)]
        self._samples = [point for curve in self.curves for point in _sample(curve)]

    def _carve(self, dice):
        parents, frontier = {self.start: None}, [self.start]
        while frontier:
            x, y = cell = frontier[-1] if dice.random() < .75 else dice.choice(frontier)
            free = [n for n in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)) if n in self.cells and n not in parents]
            if free:
                frontier.append(dice.choice(free))
                parents[frontier[-1]] = cell
            else:
                frontier.remove(cell)
        assert len(parents) == len(self.cells), "a clearing cuts the maze in two"
        return parents

    @staticmethod
    def _longest_route(parents):
        routes = {None: []}
        for cell, parent in parents.items():
            routes[cell] = routes[parent] + [cell]
        return max(routes.values(), key=len)

    def _misfit(self, parents, length):
        route = self._longest_route(parents)
        forks = {parent for cell, parent in parents.items() if parent in route and cell not in route}
        return abs(len(route) - length), self.start in forks, -len(forks), -route[-1][0]

    def centre(self, cell):
        return (((cell[0] + .5) / self.columns - .5) * WIDTH, ((cell[1] + .5) / self.rows - .5) * HEIGHT)

    def _curves(self, cell):
        """Each is (edge, bend's start, centre, bend's end, edge). Forks get all their bends, which rounds the walls."""
        middle = self.centre(cell)
        ends = [self.centre(link) for link in self.links[cell]]
        edges = [_mix(middle, end, .5) for end in ends]
        bends = [_mix(middle, end, min(.5, self.corridor * .8 / math.dist(middle, end))) for end in ends]
        if len(ends) == 1:
            return [(edges[0], bends[0], middle, middle, middle)]
        return [(edges[a], bends[a], middle, bends[b], edges[b]) for a in range(len(ends)) for b in range(a)]

    def spot(self, cell):
        """The middle of the corridor in that cell."""
        curves = self._curves(cell)
        return _bend(curves[0], .5) if len(self.links[cell]) == 2 else self.centre(cell)

    def dead_ends(self):
        return [cell for cell, links in self.links.items() if len(links) == 1]

    def path_data(self):
        return "".join("M{:.0f} {:.0f}L{:.0f} {:.0f}Q{:.0f} {:.0f} {:.0f} {:.0f}L{:.0f} {:.0f}".format(*sum(curve, ()))
                       for curve in self.curves)

    def clearance(self, point):
        """How far a point is from the floor's edge; negative on the floor."""
        return min(math.dist(point, sample) for sample in self._samples) - self.corridor / 2

    def objectives(self, count, detours):
        """Cells in the order in which they are met: `detours` at the ends of side ways, the others along the route."""
        def way(cell):
            return [] if cell in self.route else way(self.parents[cell]) + [cell]

        def order(cell):
            side = way(cell)
            return self.route.index(self.parents[side[0]] if side else cell), side

        ends = sorted((cell for cell in self.dead_ends() if cell not in self.route), key=order)
        aside = [ends[i * len(ends) // detours] for i in range(detours)] if len(ends) > detours else ends
        along = count - len(aside)
        steps = len(self.route) - 1
        return sorted(aside + [self.route[round((i + 1) * steps / (along + 1))] for i in range(along)], key=order)


def _mix(a, b, share):
    return (a[0] + (b[0] - a[0]) * share, a[1] + (b[1] - a[1]) * share)


def _bend(curve, share):
    return _mix(_mix(curve[1], curve[2], share), _mix(curve[2], curve[3], share), share)


def _sample(curve):
    return ([_mix(curve[0], curve[1], i / 2) for i in range(2)] + [_bend(curve, i / 6) for i in range(7)] +
            [_mix(curve[4], curve[3], i / 2) for i in range(2)])
