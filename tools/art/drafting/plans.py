"""Reads the plan files that describe airframes and hulls, and the tables that give each row its picture.

A plan starts at the margin with its name and its real length in metres, and may go on with "like OTHER". Its clauses
follow on indented lines, parted by semicolons. A clause is a keyword, then words and numbers; commas part the numbers
into groups. A plan that is like another takes over every clause whose keyword it does not use itself ("no KEYWORD"
drops one).
"""

from dataclasses import dataclass, field


@dataclass
class Clause:
    keyword: str
    words: list
    groups: list

    @property
    def numbers(self):
        return self.groups[0]


@dataclass
class Plan:
    name: str
    metres: float
    clauses: list = field(default_factory=list)

    def all(self, *keywords):
        return [clause for clause in self.clauses if clause.keyword in keywords]

    def first(self, *keywords):
        return next(iter(self.all(*keywords)), None)

    def inherit(self, parent):
        own = {clause.keyword for clause in self.clauses} | {word for no in self.all("no") for word in no.words}
        self.clauses = [clause for clause in parent.clauses if clause.keyword not in own] + self.clauses
        self.clauses = [clause for clause in self.clauses if clause.keyword != "no"]


def _clause(text):
    keyword, *words = [token for token in text.replace(",", " ").split() if token[0].isalpha()]
    groups = [[float(token) for token in group.split() if not token[0].isalpha()] for group in text.split(",")]
    return Clause(keyword, words, groups)


def _lines(path):
    lines = (line.split("#")[0].rstrip() for line in path.read_text(encoding="utf-8").splitlines())
    return [line for line in lines if line]


def read_plans(folder):
    plans, parents = {}, {}
    plan = None  # The one that the indented lines belong to.
    for line in (line for path in sorted(folder.glob("*.txt")) for line in _lines(path)):
        if line[0].isspace():
            plan.clauses += [_clause(text) for text in line.split(";")]
            continue
        name, metres, *like = line.split()
        plan = plans[name] = Plan(name, float(metres))
        if like:
            parents[name] = like[1]
    for name, parent in parents.items():
        plans[name].inherit(plans[parent])
    return plans


def read_table(path):
    """The rows of a table whose columns are parted by bars."""
    return [[cell.strip() for cell in line.split("|")] for line in _lines(path)]
