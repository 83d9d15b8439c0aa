"""The 24 failure pictures (frames 2..25 of the failure board), 600 x 520 each."""

import catart as A

W, H = 600, 520


def scenes():
    """{frame number: (one-line description, svg text)}"""
    return {}
