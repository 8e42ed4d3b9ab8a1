# Writes the BMPs with the header sizes GIMP does not write, from GIMP's own files: the same
# pixels behind an OS/2 1.x (12), OS/2 2.x (16, 64), 52-byte and 108-byte information header.
import struct

def split(name):
    data = open(name, "rb").read()
    size = struct.unpack_from("<I", data, 14)[0]
    offset = struct.unpack_from("<I", data, 10)[0]
    return data[14:14 + size], data[offset:]

def write(name, header, pixels):
    offset = 14 + len(header)
    open(name, "wb").write(b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset) + header + pixels)

info, pixels = split("gimp-rgb888.bmp")  # 40 bytes, 24 bits
width, height, planes, bits = struct.unpack_from("<iiHH", info, 4)
write("derived-12.bmp", struct.pack("<IHHHH", 12, width, height, planes, bits), pixels)
write("derived-16.bmp", struct.pack("<IiiHH", 16, width, height, planes, bits), pixels)
write("derived-64.bmp", struct.pack("<I", 64) + info[4:40] + bytes(24), pixels)

info, pixels = split("gimp-rgb565.bmp")  # 56 bytes, 16 bits with masks
write("derived-52.bmp", struct.pack("<I", 52) + info[4:52], pixels)
write("derived-108.bmp", struct.pack("<I", 108) + info[4:56] + struct.pack("<I", 0x73524742) + bytes(48), pixels)
