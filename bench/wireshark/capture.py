"""Writes a pcap of TCP segments, one document per segment, from a file of
documents (one per line): requests from the client, answers (Type 1) back.

    capture.py DOCUMENTS COUNT OUT.pcap
"""
import struct
import sys


def main():
    docs = [l.rstrip("\n").encode() + b"\n" for l in open(sys.argv[1]) if l.strip()]
    count = int(sys.argv[2])
    client, server = bytes([10, 1, 1, 1]), bytes([10, 2, 2, 2])
    seq = {True: 1000, False: 5000}
    with open(sys.argv[3], "wb") as out:
        out.write(struct.pack("<IHHiIII", 0xA1B2C3D4, 2, 4, 0, 0, 65535, 1))
        for i in range(count):
            payload = docs[i % len(docs)]
            up = b'"Type":1' not in payload
            src, dst = (client, server) if up else (server, client)
            sport, dport = (40000, 5000) if up else (5000, 40000)
            tcp = struct.pack("!HHIIBBHHH", sport, dport, seq[up], seq[not up], 5 << 4, 0x18, 8192, 0, 0)
            seq[up] += len(payload)
            total = 20 + len(tcp) + len(payload)
            ip = struct.pack("!BBHHHBBH4s4s", 0x45, 0, total, i & 0xFFFF, 0, 64, 6, 0, src, dst)
            frame = b"\x00\x00\x00\x00\x00\x02" + b"\x00\x00\x00\x00\x00\x01" + b"\x08\x00" + ip + tcp + payload
            t = 1700000000 * 1000000 + i * 100
            out.write(struct.pack("<IIII", t // 1000000, t % 1000000, len(frame), len(frame)))
            out.write(frame)


main()
