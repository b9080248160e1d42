#pragma once

// Archives of about a megabyte that claim, or unpack to, a gigabyte: zip and tar bombs for the tests.

#include <cstddef>
#include <cstdint>
#include <string>

const uint32_t GIGABYTE = uint32_t(1) << 30;
const size_t MEGABYTE = size_t(1) << 20;

// Raw deflate data of count zero bytes (a multiple of a megabyte), about a thousandth of that.
std::string DeflatedZeros(uint32_t count);
// The CRC-32 of count zero bytes (a multiple of a megabyte).
uint32_t CrcOfZeros(uint32_t count);
// A zip of one deflated member, "bomb.png", whose headers say it holds claimed bytes.
std::string ZipBomb(const std::string& deflated, uint32_t claimed, uint32_t crc);
// A tar of one member whose header claims claimed bytes, followed by about a megabyte of them.
std::string TarBomb(unsigned long long claimed);
