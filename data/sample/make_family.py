#!/usr/bin/env python3
"""Writes family.ged, the invented sample family of the demo database.

Deterministic (a fixed seed, the standard library only): running it again gives the same file.
Every name, date, place and note is made up. Usage: make_family.py [OUTPUT.ged]
"""
import random
import sys

SEED = 1751
FIRST_BIRTH_YEAR = 1690
GENERATION_YEARS = 27
GENERATIONS = 10
FAMILIES_PER_GENERATION = 5
COUSIN_GENERATION = 6

MONTHS = ["JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"]
MALE = ["Johann", "Hans", "Peter", "Jakob", "Ulrich", "Thomas", "Heber", "Parley", "Orson",
        "Amos", "Levi", "Silas", "José", "Håkon", "Reuben", "Gideon", "Willard", "Lorenzo",
        "Ezra", "Nephi", "Alma", "Moroni", "Frédéric", "Anders"]
FEMALE = ["Anna", "Verena", "Barbara", "Elsbeth", "Maria", "Sarah", "Eliza", "Emmeline",
          "Zina", "Vilate", "Renée", "Åsa", "Clarissa", "Lucy", "Mercy", "Rhoda", "Hélène",
          "Ingrid", "Birgitta", "Olive", "Keziah", "Prudence", "Zoë", "Lavina"]
OUTSIDE_SURNAMES = ["Åberg", "Quennell", "Ashdown", "Brackley", "Lindqvåst", "Dorrell",
                    "Hollins", "Kimber", "Mabbott", "Norridge", "Rawdling", "Tolworth",
                    "Sjöholm", "Bécaud", "Pridmore", "Yarrowby", "Emberley", "Gorsley"]
# Europe for the early generations, the American West after the crossing.
OLD_PLACES = ["Bern, Bern, Switzerland", "Zürich, Zürich, Switzerland",
              "Malmö, Skåne, Sweden", "Leeds, Yorkshire, England",
              "Aalborg, Nordjylland, Denmark", "Lyon, Rhône, France"]
NEW_PLACES = ["Provo, Utah Co., UT, USA", "Ogden, Weber, Utah, USA",
              "Salt Lake City, Salt Lake, UT, USA", "Logan, Cache, Utah, USA",
              "Manti, Sanpete, UT, USA", "St. George, Washington, Utah, USA",
              "Boise, Ada, ID, USA", "Nauvoo, Hancock, Illinois, USA",
              "Mesa, Maricopa, Arizona, USA", "Cardston, Alberta, Canada"]
CROSSING_YEAR = 1850


class Family:
    def __init__(self):
        self.rng = random.Random(SEED)
        self.people = []
        self.families = []
        self.next_id = 1

    def place(self, year):
        return self.rng.choice(OLD_PLACES if year < CROSSING_YEAR else NEW_PLACES)

    def date(self, year):
        """A date in one of the forms the files hold: mostly full, some without day or month,
        some approximate."""
        form = self.rng.randrange(100)
        day = self.rng.randrange(1, 29)
        month = self.rng.choice(MONTHS)
        if form < 62:
            return f"{day} {month} {year}"
        if form < 72:
            return f"{month} {year}"
        if form < 78:
            return f"{year}"
        if form < 86:
            return f"ABT {year}"
        if form < 93:
            return f"BEF {day} {month} {year}"
        return f"AFT {year}"

    def person(self, sex, surname, born, famc=None, named=True):
        p = {"id": f"@I{len(self.people) + 1}@", "sex": sex, "famc": famc, "fams": [],
             "events": [], "notes": [], "refn": None, "born": born}
        if named:
            names = MALE if sex == "M" else FEMALE
            given = self.rng.choice(names)
            if self.rng.randrange(100) < 45:
                given += " " + self.rng.choice([n for n in names if n != given])
            p["name"] = f"{given} /{surname}/"
        p["surname"] = surname
        kind = self.rng.randrange(100)
        if kind < 8:  # christened only: the christening stands in for the birth
            p["events"].append(("CHR", self.date(born), self.place(born)))
        else:
            p["events"].append(("BIRT", self.date(born), self.place(born)))
        lifespan = self.rng.randrange(1, 90) if self.rng.randrange(100) < 15 else \
            self.rng.randrange(45, 92)
        died = born + lifespan
        if died < 2000:
            if self.rng.randrange(100) < 10:  # buried only
                p["events"].append(("BURI", self.date(died), self.place(died)))
            else:
                p["events"].append(("DEAT", self.date(died), self.place(died)))
                if self.rng.randrange(100) < 30:
                    p["events"].append(("BURI", f"{self.rng.randrange(1, 29)} "
                                        f"{self.rng.choice(MONTHS)} {died}", self.place(died)))
        if self.rng.randrange(100) < 55:
            p["refn"] = f"KS-{len(self.people) + 1:04d}"
        self.people.append(p)
        return p

    def marry(self, husband, wife, year):
        f = {"id": f"@F{len(self.families) + 1}@", "husb": husband, "wife": wife,
             "chil": [], "year": year}
        if self.rng.randrange(100) < 85:
            f["date"] = self.date(year)
            f["place"] = self.place(year)
        husband["fams"].append(f)
        wife["fams"].append(f)
        self.families.append(f)
        return f

    def children(self, family, count):
        father = family["husb"]
        kids = []
        for i in range(count):
            born = family["year"] + 1 + 2 * i + self.rng.randrange(2)
            sex = self.rng.choice("MF")
            # An infant who died unnamed now and then.
            named = self.rng.randrange(100) >= 4
            child = self.person(sex, father["surname"], born, famc=family, named=named)
            family["chil"].append(child)
            kids.append(child)
        return kids

    def outsider(self, sex, born, named=True):
        return self.person(sex, self.rng.choice(OUTSIDE_SURNAMES), born, named=named)

    def wed_outsider(self, child, year):
        spouse = self.outsider("F" if child["sex"] == "M" else "M", child["born"] +
                               self.rng.randrange(-3, 4), named=self.rng.randrange(100) >= 3)
        if child["sex"] == "M":
            return self.marry(child, spouse, year)
        return self.marry(spouse, child, year)

    def build(self):
        year = FIRST_BIRTH_YEAR
        johann = self.person("M", "Müller", year)
        johann["name"] = "Johann Ulrich /Müller/"
        anna = self.person("F", "Åberg", year + 2)
        anna["name"] = "Anna Verena /Åberg/"
        peter = self.person("M", "Fenwright", year + 1)
        peter["name"] = "Peter /Fenwright/"
        sarah = self.person("F", "Quennell", year + 4)
        sarah["name"] = "Sarah Renée /Quennell/"
        current = [self.marry(johann, anna, year + 24), self.marry(peter, sarah, year + 25)]
        for generation in range(2, GENERATIONS + 1):
            born_children = []
            for family in current:
                born_children += self.children(family, self.rng.randrange(2, 6))
            adults = [c for c in born_children if "name" in c]
            self.rng.shuffle(adults)
            married = []
            if generation == COUSIN_GENERATION:
                pair = self.cousins(adults)
                if pair:
                    husband, wife = pair
                    adults = [a for a in adults if a is not husband and a is not wife]
                    married.append(self.marry(husband, wife, max(husband["born"],
                                                                  wife["born"]) + 21))
            for child in adults:
                if len(married) >= FAMILIES_PER_GENERATION:
                    break
                married.append(self.wed_outsider(child, child["born"] + self.rng.randrange(19, 27)))
            self.remarriages(married, generation)
            current = married
        self.special_dates()
        self.notes()

    def cousins(self, adults):
        """Two first cousins of opposite sex: their parents are brother and sister, or two
        brothers, or two sisters."""
        def parents(p):
            f = p["famc"]
            return [x for x in (f["husb"], f["wife"]) if x is not None] if f else []
        for a in adults:
            for b in adults:
                if a["sex"] != "M" or b["sex"] != "F" or a["famc"] is b["famc"]:
                    continue
                for pa in parents(a):
                    for pb in parents(b):
                        if pa["famc"] is not None and pa["famc"] is pb["famc"]:
                            return a, b
        return None

    def remarriages(self, married, generation):
        """Widowers and widows who married again: one in every generation from the third, a
        third marriage in the fifth and the eighth."""
        if generation < 3 or not married:
            return
        first = married[0]
        partner = first["husb"] if generation % 2 else first["wife"]
        later = first["year"] + self.rng.randrange(8, 15)
        second = self.wed_outsider(partner, later)
        self.children(second, self.rng.randrange(1, 4))
        if generation in (5, 8):
            third = self.wed_outsider(partner, later + self.rng.randrange(6, 12))
            self.children(third, self.rng.randrange(1, 3))

    def special_dates(self):
        """A dual-year date among the people born around 1750."""
        for p in self.people:
            if 1745 <= p["born"] <= 1756 and p["events"][0][0] == "BIRT" and "name" in p:
                p["events"][0] = ("BIRT", "14 FEB 1750/51", p["events"][0][2])
                break

    def notes(self):
        named = [p for p in self.people if "name" in p]
        stories = [
            [["Born in a farmhouse above the lake, the third of nine children.",
              "Apprenticed to a cooper at twelve."],
             ["!Source: parish register, copied by hand in 1911."]],
            [["Crossed the plains with the second handcart company.",
              "Born again, as she put it, on the day the valley came in sight."],
             ["Kept a small store on Center Street for thirty years.",
              "Remembered for her bread and her temper."],
             ["!Family record of the Provo branch, page 14."]],
            [["Served as a schoolteacher in three settlements.",
              "Spoke French, German and a little Danish."],
             ["Born with a twin brother who did not survive the winter."]],
            [["!Notes taken from a letter of his granddaughter.",
              "He built the first mill on the creek and ran it until the flood of 1862."],
             ["Married three times; outlived two of his wives."]],
        ]
        step = max(1, len(named) // 24)
        for i, p in enumerate(named[::step][:24]):
            p["notes"] = stories[i % len(stories)]

    def gedcom(self):
        out = ["0 HEAD", "1 SOUR KINSCOPE-SAMPLE", "2 NAME make_family.py", "1 SUBM @U1@",
               "1 GEDC", "2 VERS 5.5.1", "2 FORM LINEAGE-LINKED", "1 CHAR UTF-8",
               "1 FILE family.ged", "1 NOTE The Müller and Fenwright Families (sample)",
               "0 @U1@ SUBM", "1 NAME Clara Fenwright Hale",
               "1 ADDR 418 Orchard Lane", "2 CONT Provo, UT 84604", "2 CONT USA",
               "2 ADR1 418 Orchard Lane", "2 CITY Provo", "2 STAE UT", "2 POST 84604",
               "2 CTRY USA"]
        shared = 0
        note_records = []
        for p in self.people:
            out.append(f"0 {p['id']} INDI")
            if "name" in p:
                out.append(f"1 NAME {p['name']}")
            out.append(f"1 SEX {p['sex']}")
            for tag, date, place in p["events"]:
                out += [f"1 {tag}", f"2 DATE {date}", f"2 PLAC {place}"]
            if p["refn"]:
                out.append(f"1 REFN {p['refn']}")
            for n, paragraph in enumerate(p["notes"]):
                if n == 0 and len(p["notes"]) > 2:  # a shared note record, by pointer
                    shared += 1
                    note_records.append((f"@N{shared}@", paragraph))
                    out.append(f"1 NOTE @N{shared}@")
                    continue
                out.append(f"1 NOTE {paragraph[0]}")
                out += [f"2 CONT {line}" for line in paragraph[1:]]
            if p["famc"]:
                out.append(f"1 FAMC {p['famc']['id']}")
            out += [f"1 FAMS {f['id']}" for f in p["fams"]]
        for f in self.families:
            out += [f"0 {f['id']} FAM", f"1 HUSB {f['husb']['id']}", f"1 WIFE {f['wife']['id']}"]
            if "date" in f:
                out += ["1 MARR", f"2 DATE {f['date']}", f"2 PLAC {f['place']}"]
            out += [f"1 CHIL {c['id']}" for c in f["chil"]]
        for xref, paragraph in note_records:
            out.append(f"0 {xref} NOTE {paragraph[0]}")
            out += [f"1 CONT {line}" for line in paragraph[1:]]
        out.append("0 TRLR")
        return "\n".join(out) + "\n"


def main():
    target = sys.argv[1] if len(sys.argv) > 1 else "family.ged"
    family = Family()
    family.build()
    with open(target, "w", encoding="utf-8", newline="\n") as f:
        f.write(family.gedcom())
    print(f"{target}: {len(family.people)} people, {len(family.families)} families")


if __name__ == "__main__":
    main()
