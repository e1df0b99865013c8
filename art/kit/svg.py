"""SVG fragments and `Art`, a sized drawing. Units are design units; the origin is the top left."""

import hashlib
import math
import re
from typing import NamedTuple
from xml.sax.saxutils import escape

from .palette import TEXT_FONT, TITLE_FONT, WHITE, Tone

# Gradients, filters and clips are named after their content, so fragments stay plain strings.
_definitions = {}


class Art(NamedTuple):
    """A drawing with a size. It is baked by `picture`, or placed in another drawing with `at`."""

    w: float
    h: float
    body: str

    def at(self, x, y, size=None, rotate=0, opacity=1, flip=False):
        """This drawing centred on (x, y); `size` is the length of its longer side."""
        scale = size / max(self.w, self.h) if size else 1
        move = (f"translate({x:g} {y:g}) rotate({rotate:g}) scale({-scale if flip else scale:g} {scale:g}) "
                f"translate({-self.w / 2:g} {-self.h / 2:g})")
        return group(self.body, transform=move, opacity=opacity if opacity < 1 else None)

    def plus(self, *parts):
        """This drawing with more drawn over it."""
        return canvas(self.w, self.h, self, *parts)

    def fit(self, w, h=None):
        """This drawing scaled to fit, and centred in, a box of w by h."""
        h = h or w
        return canvas(w, h, self.at(w / 2, h / 2, max(self.w, self.h) * min(w / self.w, h / self.h)))

    def grey(self):
        """This drawing without colour, for a disabled or locked state."""
        drain = define("filter", '<feColorMatrix type="saturate" values="0"/>', color_interpolation_filters="sRGB")
        return canvas(self.w, self.h, group(self.body, filter=drain))

    def document(self):
        used, pending = {}, [self.body]
        while pending:
            for name in re.findall(r"url\(#(\w+)\)", pending.pop()):
                if name not in used:
                    used[name] = _definitions[name]
                    pending.append(used[name])
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w:g}" height="{self.h:g}" '
                f'viewBox="0 0 {self.w:g} {self.h:g}"><defs>{"".join(used.values())}</defs>{self.body}</svg>')


def _join(parts):
    if isinstance(parts, Art):
        return parts.body
    return parts if isinstance(parts, str) else "".join(_join(part) for part in parts if part)


def canvas(w, h, *parts):
    """A drawing made of fragments, drawings and lists of them, back to front."""
    return Art(w, h, _join(parts))


def tag(name, content="", **attributes):
    """Any SVG element. `stroke_width` becomes stroke-width; a Tone or a tuple of colours becomes a gradient."""
    pairs = ""
    for key, value in attributes.items():
        if isinstance(value, tuple):
            value = linear(value)
        if value is not None:
            pairs += f' {key.replace("_", "-")}="{round(value, 3) if isinstance(value, float) else value}"'
    return f"<{name}{pairs}>{content}</{name}>"


def define(name, content, **attributes):
    """Registers a gradient, filter, mask or clip and returns the reference to it."""
    key = "d" + hashlib.md5(repr((name, content, attributes)).encode()).hexdigest()[:10]
    _definitions[key] = tag(name, content, id=key, **attributes)
    return f"url(#{key})"


def _stops(colours):
    """Each stop is a colour, (colour, opacity) or (colour, opacity, offset)."""
    colours = colours.stops if isinstance(colours, Tone) else colours
    result = ""
    for index, stop in enumerate(colours):
        stop = (stop, 1) if isinstance(stop, str) else stop
        offset = stop[2] if len(stop) > 2 else index / (len(colours) - 1)
        result += tag("stop", offset=offset, stop_color=stop[0], stop_opacity=stop[1])
    return result


def linear(colours, across=False):
    return define("linearGradient", _stops(colours), x1=0, y1=0, x2=int(across), y2=int(not across))


def radial(colours, cx=0.5, cy=0.5, r=0.5):
    return define("radialGradient", _stops(colours), cx=cx, cy=cy, r=r)


def group(*parts, **attributes):
    return tag("g", _join(parts), **attributes)


def rect(x, y, w, h, fill, r=0, **attributes):
    return tag("rect", x=x, y=y, width=w, height=h, rx=r, fill=fill, **attributes)


def circle(x, y, r, fill, **attributes):
    return tag("circle", cx=x, cy=y, r=r, fill=fill, **attributes)


def ellipse(x, y, rx, ry, fill, **attributes):
    return tag("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **attributes)


def path(d, fill="none", **attributes):
    return tag("path", d=d, fill=fill, stroke_linejoin="round", stroke_linecap="round", **attributes)


def line(d, colour, width, **attributes):
    return path(d, stroke=colour, stroke_width=width, **attributes)


def polygon(points, fill, **attributes):
    return path("M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points) + "Z", fill, **attributes)


def polar(x, y, radius, degrees):
    """The point at `degrees` clockwise from straight above (x, y)."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def _filter(content):
    return define("filter", content, x="-50%", y="-50%", width="200%", height="200%",
                  color_interpolation_filters="sRGB")


def blurred(radius, *parts):
    return group(parts, filter=_filter(f'<feGaussianBlur stdDeviation="{radius:g}"/>'))


def shadowed(*parts, blur=2.5, dy=3, opacity=0.35, colour="#000"):
    return group(parts, filter=_filter(
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{blur:g}"/><feOffset dy="{dy:g}" result="shape"/>'
        f'<feFlood flood-color="{colour}" flood-opacity="{opacity:g}"/><feComposite in2="shape" operator="in"/>'
        '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>'))


def clipped(shape, *parts):
    return group(parts, clip_path=define("clipPath", shape))


def text_width(words, size, font=TITLE_FONT):
    """A slightly generous estimate, good enough to size a picture around its words."""
    wide, narrow = (0.82, 0.5) if font == TITLE_FONT else (1, 0.62)
    return size * sum(wide if ord(character) > 0x2E7F else narrow for character in words)


def text(words, x, y, size, fill=WHITE, outline=None, font=TITLE_FONT, anchor="middle", bold=True, **attributes):
    """One line whose middle is at height y. `outline` is a colour."""
    style = dict(x=x, y=y + size * 0.37, font_size=size, font_family=font, text_anchor=anchor,
                 font_weight="bold" if bold and font == TEXT_FONT else None)
    words = escape(words)
    edge = outline and tag("text", words, fill=outline, stroke=outline, stroke_width=2 + size * 0.11,
                           stroke_linejoin="round", **style)
    return group(edge, tag("text", words, fill=fill, **style), **attributes)


def emoji(glyph, size=128):
    """A colour emoji as a square drawing. It stays sharp up to about 170 units."""
    code = "-".join(f"{ord(character):x}" for character in glyph)
    return Art(size, size, tag("image", href=f"emoji:{code}", width=size, height=size))


def as_art(subject):
    """Lets a helper take either a drawing or an emoji."""
    return subject if isinstance(subject, Art) else emoji(subject)
