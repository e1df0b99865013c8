"""The red packets: the banner that drops from the top edge, its grab button, and the packet opened."""

from kit import *

DARK_RED = ("#C9282F", "#8E1E24")


def envelope(w, h, opened=False):
    """A red envelope with its gold seal; opened, its flap stands up behind a note of gold eggs."""
    seal = group(circle(w / 2, h * 0.42, w * 0.2, ("#FFE58A", "#F0A020"), stroke="#A85408", stroke_width=2),
                 text("福", w / 2, h * 0.42 + w * 0.09, w * 0.24, "#C9282F", font=TITLE_FONT))
    body = rect(0, h * 0.18, w, h * 0.82, RED, w * 0.1, stroke=RED.edge, stroke_width=3)
    flap = path(f"M0 {h * 0.28}Q{w / 2} {h * 0.56} {w} {h * 0.28}V{h * 0.24}Q{w / 2} {h * 0.46} 0 {h * 0.24}Z",
                "#8E1E24", opacity=0.5)
    if not opened:
        top = rect(0, 0, w, h * 0.4, DARK_RED, w * 0.1, stroke=RED.edge, stroke_width=3)
        return canvas(w, h, shadowed(group(body, top, flap)), seal)
    note = rect(w * 0.12, h * 0.02, w * 0.76, h * 0.5, PAPER, w * 0.05, stroke=RIM, stroke_width=2)
    return canvas(w, h, shadowed(group(note, heap(gold_egg(), 3).at(w / 2, h * 0.22, w * 0.5), body, flap)),
                  seal)


picture("images/RedPacket/publicPacket/img_bg.png",
        canvas(760, 110, shadowed(rect(4, 4, 752, 102, ("#E8494B", "#B0242A"), 30, stroke="#FFD36B", stroke_width=3)),
               sparkles(760, 110, 5).at(380, 55)))
picture("images/RedPacket/publicPacket/img_redPacket.png", envelope(76, 96))
picture("images/RedPacket/publicPacket/img_info.png", panel(420, 84, DARK_RED, 42, "#FFD36B", 2))
picture("images/RedPacket/publicPacket/btn_get.png", pill(150, 70, GOLD, "抢"))
picture("images/RedPacket/check/open.png", canvas(240, 260, glow(240).at(120, 130), envelope(200, 240, True).at(120, 130)))
picture("images/RedPacket/check/closed.png", canvas(240, 260, glow(240).at(120, 130), envelope(200, 240).at(120, 130)))
