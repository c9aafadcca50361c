"""A [cast.NAME] entry: one look, from which come the portraits, the animations and their table rows."""

from .tables import element

HEAD_IDS, BUST_IDS, BODY_IDS, FIGURE_IDS = 1000, 2000, 3000, 10000
FRAME = "176x132"
# On the battle field the rows stand 70 points apart and the figures are shown 1.3 times larger, with the name and
# bars just above the head: a figure this high keeps them below the faces of the row behind.
FIGHT_FRAME = "80x60"
# Where a lord's figure stands on its tile, as a part of its frame from the bottom. The feet are drawn a little above
# the frame's edge; the figure stands a little below its tile, so that the top of its frame, which a tall hat or a
# raised weapon may reach, keeps below the name and rank that the city shows over every lord.
FOOT = "0.5,0.17"
BODY_SIZE, BODY_FOOT = "290x300", "145,0"


def pictures(name, member):
    """The member's recipes by path. Only a numbered member has portraits; one with a `post` only stands there."""
    look, recipes = f"figure @{name}", {}
    if number := member.get("number"):
        back = member.get("back", "night")
        recipes["head"] = f"80x80 id={HEAD_IDS + number} backdrop {back} clip=8; {look} view=head clip=8"
        recipes["badge"] = f"72x72 backdrop {back} pad=4 clip=36; {look} view=head pad=4 clip=36; rim"
        recipes["bust"] = f"280x260 id={BUST_IDS + number} {look} view=bust"
        recipes["body"] = f"{BODY_SIZE} id={BODY_IDS + number} {look}"
    if post := member.get("post"):
        recipes["rest"] = f"{post}*4 {look} pose=rest"
    else:
        for pose, count in (("rest", 4), ("run", 8), ("attack", 6), ("hurt", 3)):
            recipes[pose] = f"{FRAME}*{count} {look} pose={pose}"
        for pose, count in (("rest", 4), ("attack", 6), ("hurt", 3)):
            recipes[f"fight_{pose}"] = f"{FIGHT_FRAME}*{count} {look} pose={pose}"
    return {f"cast/{name}_{part}.png": recipe for part, recipe in recipes.items()}


def rows(name, member):
    """Pairs of table and row. All figures are drawn facing left."""
    def animation(tag, pose, **attributes):
        return element(tag, src=f"cast/{name}_{pose}.png", frames="all", **attributes)

    number = member.get("number")
    figure = member.get("figure") or FIGURE_IDS + number
    if number:
        yield "herobodyanchor", element("body", id=BODY_IDS + number, pos=BODY_FOOT)
        yield "leadrolehead", element("head", id=HEAD_IDS + number, src=f"cast/{name}_badge.png")
    stand = animation("standanimation", "rest", delayperunit=0.25)
    if "post" in member:
        yield "creatureview", element("creature", stand, id=figure)
        return
    run = animation("runanimation", "run", delayperunit=0.07)
    yield "creatureview", element("creature", stand, run, id=figure, anchor=FOOT, flipcondition=0)
    # The battle field's smaller figure comes first, where the field takes its picture and rest from, and the city's
    # resting figure last, where the windows take theirs from: a gate's guard, the robes of the ranks, a task.
    yield "heroaction", element("hero", animation("rest", "fight_rest"),
                                animation("attack", "fight_attack", disconnect=3), animation("hurt", "fight_hurt"),
                                animation("rest", "rest"), id=figure, shadowpoint="0,-2")
