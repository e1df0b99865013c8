"""QR codes for short links: version 3 (29 modules), error correction level L, byte mode, mask 0."""

from .palette import MIDNIGHT, WHITE
from .svg import canvas, path, rect

_SIDE, _QUIET_ZONE = 29, 4
_DATA_BYTES, _CHECK_BYTES = 55, 15
_FORMAT_BITS = 0b111011111000100


def _multiply(a, b):
    product = 0
    for bit in reversed(range(8)):
        product = (product << 1) ^ (0x11D if product & 0x80 else 0) ^ (a if b >> bit & 1 else 0)
    return product


def _check_bytes(data):
    generator, root = [1], 1
    for _ in range(_CHECK_BYTES):
        generator = [a ^ _multiply(b, root) for a, b in zip(generator + [0], [0] + generator)]
        root = _multiply(root, 2)
    rest = [0] * _CHECK_BYTES
    for byte in data:
        factor = byte ^ rest[0]
        rest = [a ^ _multiply(b, factor) for a, b in zip(rest[1:] + [0], generator[1:])]
    return bytes(rest)


def _payload_bits(link):
    content = link.encode()
    if len(content) > _DATA_BYTES - 2:
        raise ValueError(f"too long for a QR code: {link}")
    data = bytes.fromhex(f"4{len(content):02x}{content.hex()}0")
    data = (data + b"\xec\x11" * _DATA_BYTES)[:_DATA_BYTES]
    return (bit == "1" for byte in data + _check_bytes(data) for bit in f"{byte:08b}")


def _fixed_modules():
    last = _SIDE - 1
    dark = {cell: i % 2 == 0 for i in range(_SIDE) for cell in ((6, i), (i, 6))}
    finders = [(x, y, 4, (2, 4)) for x, y in ((3, 3), (last - 3, 3), (3, last - 3))]
    for cx, cy, reach, light_rings in finders + [(last - 6, last - 6, 2, (1,))]:
        for x in range(max(0, cx - reach), min(last, cx + reach) + 1):
            for y in range(max(0, cy - reach), min(last, cy + reach) + 1):
                dark[x, y] = max(abs(x - cx), abs(y - cy)) not in light_rings
    around_corner = [(8, y) for y in (0, 1, 2, 3, 4, 5, 7, 8)] + [(x, 8) for x in (7, 5, 4, 3, 2, 1, 0)]
    along_edges = [(last - i, 8) for i in range(8)] + [(8, last - 6 + i) for i in range(7)]
    for cells in (around_corner, along_edges):
        dark.update({cell: bool(_FORMAT_BITS >> i & 1) for i, cell in enumerate(cells)})
    dark[8, last - 7] = True
    return dark


def qr_code(link, size=148):
    dark, bits = _fixed_modules(), _payload_bits(link)
    for turn, right in enumerate([*range(_SIDE - 1, 6, -2), 5, 3, 1]):
        for y in range(_SIDE) if turn % 2 else reversed(range(_SIDE)):
            for x in (right, right - 1):
                if (x, y) not in dark:
                    dark[x, y] = next(bits, False) != ((x + y) % 2 == 0)
    side = _SIDE + 2 * _QUIET_ZONE
    modules = "".join(f"M{x + _QUIET_ZONE} {y + _QUIET_ZONE}h1v1h-1Z" for (x, y), is_dark in dark.items() if is_dark)
    return canvas(side, side, rect(0, 0, side, side, WHITE, 2), path(modules, MIDNIGHT)).fit(size)
