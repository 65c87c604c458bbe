-- Source of the shipped data.db. The file is built from this text at build time; never edit data.db by hand.

CREATE TABLE InterfaceFormats (
  Id INTEGER PRIMARY KEY,
  Title TEXT NOT NULL,
  TypeId INTEGER NOT NULL,
  IsActive INTEGER NOT NULL DEFAULT 1,
  OrderNo INTEGER NOT NULL
);

CREATE TABLE Formats (
  Id INTEGER PRIMARY KEY,
  InterfaceFormatId INTEGER NOT NULL,
  FormatCode TEXT NOT NULL,
  Format TEXT,
  Info TEXT,
  TypeStr TEXT,
  FileType TEXT NOT NULL,
  TempFormat TEXT NOT NULL
);

CREATE TABLE EncodingTemplates (
  Id INTEGER PRIMARY KEY,
  Title TEXT NOT NULL,
  Commandline TEXT NOT NULL,
  TypeId INTEGER NOT NULL,
  OutputExtension TEXT NOT NULL,
  IsActive INTEGER NOT NULL DEFAULT 1,
  OrderNo INTEGER NOT NULL
);

-- User-facing formats, best quality first: video (without sound in MP4 and WebM, completed by the
-- audio stream 140 or 251 and a mux; with sound in one MP4 or 3GP file) from 2160p down to 144p, then
-- audio only, then AV1 in MP4. "MP4" means H.264, which every player and device plays; AV1 has entries
-- of its own, since the engine lists it before H.264 and would otherwise win. Id and OrderNo run 1..N
-- without gaps, so moving and resetting the order work; new entries are appended, because export files
-- refer to the ids.
INSERT INTO InterfaceFormats (Id, Title, TypeId, IsActive, OrderNo) VALUES
  (1, '2160p MP4', 1, 1, 1),
  (2, '2160p WebM', 1, 1, 2),
  (3, '2160p HDR WebM', 1, 1, 3),
  (4, '1440p MP4', 1, 1, 4),
  (5, '1440p WebM', 1, 1, 5),
  (6, '1440p HDR WebM', 1, 1, 6),
  (7, '1080p MP4', 1, 1, 7),
  (8, '1080p WebM', 1, 1, 8),
  (9, '1080p HDR WebM', 1, 1, 9),
  (10, '720p MP4', 1, 1, 10),
  (11, '720p WebM', 1, 1, 11),
  (12, '720p HDR WebM', 1, 1, 12),
  (13, '720p MP4 (single file)', 1, 1, 13),
  (14, '480p MP4', 1, 1, 14),
  (15, '480p WebM', 1, 1, 15),
  (16, '480p HDR WebM', 1, 1, 16),
  (17, '360p MP4', 1, 1, 17),
  (18, '360p WebM', 1, 1, 18),
  (19, '360p HDR WebM', 1, 1, 19),
  (20, '360p MP4 (single file)', 1, 1, 20),
  (21, '240p MP4', 1, 1, 21),
  (22, '240p WebM', 1, 1, 22),
  (23, '240p HDR WebM', 1, 1, 23),
  (24, '240p 3GP', 1, 1, 24),
  (25, '144p MP4', 1, 1, 25),
  (26, '144p WebM', 1, 1, 26),
  (27, '144p HDR WebM', 1, 1, 27),
  (28, '144p 3GP', 1, 1, 28),
  (29, 'Audio M4A 128 kbps', 0, 1, 29),
  (30, 'Audio WebM Opus 160 kbps', 0, 1, 30),
  (31, 'Audio WebM Opus 70 kbps', 0, 1, 31),
  (32, 'Audio WebM Opus 50 kbps', 0, 1, 32),
  (33, '2160p AV1', 1, 1, 33),
  (34, '1440p AV1', 1, 1, 34),
  (35, '1080p AV1', 1, 1, 35),
  (36, '720p AV1', 1, 1, 36),
  (37, '480p AV1', 1, 1, 37),
  (38, '360p AV1', 1, 1, 38),
  (39, '240p AV1', 1, 1, 39),
  (40, '144p AV1', 1, 1, 40);

-- Engine format ids and what each delivers. FileType: 0 audio only, 1 video without sound, 2 video with
-- sound. TempFormat: 0 MP4, 1 WebM, 2 M4A, 3 Opus, 4 3GP. Every pair has a download recipe.
INSERT INTO Formats (Id, InterfaceFormatId, FormatCode, Format, Info, TypeStr, FileType, TempFormat) VALUES
  (1, 1, '266', 'mp4', '2160p AVC (H.264)', 'video only', '1', '0'),
  (2, 33, '401', 'mp4', '2160p AV1', 'video only', '1', '0'),
  (3, 2, '313', 'webm', '2160p VP9', 'video only', '1', '1'),
  (4, 2, '315', 'webm', '2160p VP9 60 fps', 'video only', '1', '1'),
  (5, 3, '337', 'webm', '2160p VP9.2 HDR 60 fps', 'video only', '1', '1'),
  (6, 4, '264', 'mp4', '1440p AVC (H.264)', 'video only', '1', '0'),
  (7, 34, '400', 'mp4', '1440p AV1', 'video only', '1', '0'),
  (8, 5, '271', 'webm', '1440p VP9', 'video only', '1', '1'),
  (9, 5, '308', 'webm', '1440p VP9 60 fps', 'video only', '1', '1'),
  (10, 6, '336', 'webm', '1440p VP9.2 HDR 60 fps', 'video only', '1', '1'),
  (11, 7, '137', 'mp4', '1080p AVC (H.264)', 'video only', '1', '0'),
  (12, 7, '299', 'mp4', '1080p AVC (H.264) 60 fps', 'video only', '1', '0'),
  (13, 35, '399', 'mp4', '1080p AV1', 'video only', '1', '0'),
  (14, 8, '248', 'webm', '1080p VP9', 'video only', '1', '1'),
  (15, 8, '303', 'webm', '1080p VP9 60 fps', 'video only', '1', '1'),
  (16, 9, '335', 'webm', '1080p VP9.2 HDR 60 fps', 'video only', '1', '1'),
  (17, 10, '136', 'mp4', '720p AVC (H.264)', 'video only', '1', '0'),
  (18, 10, '298', 'mp4', '720p AVC (H.264) 60 fps', 'video only', '1', '0'),
  (19, 36, '398', 'mp4', '720p AV1', 'video only', '1', '0'),
  (20, 11, '247', 'webm', '720p VP9', 'video only', '1', '1'),
  (21, 11, '302', 'webm', '720p VP9 60 fps', 'video only', '1', '1'),
  (22, 12, '334', 'webm', '720p VP9.2 HDR 60 fps', 'video only', '1', '1'),
  (23, 13, '22', 'mp4', '720p AVC (H.264) with AAC 192 kbps', 'video with audio', '2', '0'),
  (24, 14, '135', 'mp4', '480p AVC (H.264)', 'video only', '1', '0'),
  (25, 37, '397', 'mp4', '480p AV1', 'video only', '1', '0'),
  (26, 15, '244', 'webm', '480p VP9', 'video only', '1', '1'),
  (27, 16, '333', 'webm', '480p VP9.2 HDR 60 fps', 'video only', '1', '1'),
  (28, 17, '134', 'mp4', '360p AVC (H.264)', 'video only', '1', '0'),
  (29, 38, '396', 'mp4', '360p AV1', 'video only', '1', '0'),
  (30, 18, '243', 'webm', '360p VP9', 'video only', '1', '1'),
  (31, 19, '332', 'webm', '360p VP9.2 HDR 60 fps', 'video only', '1', '1'),
  (32, 20, '18', 'mp4', '360p AVC (H.264) with AAC 96 kbps', 'video with audio', '2', '0'),
  (33, 21, '133', 'mp4', '240p AVC (H.264)', 'video only', '1', '0'),
  (34, 39, '395', 'mp4', '240p AV1', 'video only', '1', '0'),
  (35, 22, '242', 'webm', '240p VP9', 'video only', '1', '1'),
  (36, 23, '331', 'webm', '240p VP9.2 HDR 60 fps', 'video only', '1', '1'),
  (37, 24, '36', '3gp', '240p MPEG-4 Visual with AAC', 'video with audio', '2', '4'),
  (38, 25, '160', 'mp4', '144p AVC (H.264)', 'video only', '1', '0'),
  (39, 40, '394', 'mp4', '144p AV1', 'video only', '1', '0'),
  (40, 26, '278', 'webm', '144p VP9', 'video only', '1', '1'),
  (41, 27, '330', 'webm', '144p VP9.2 HDR 60 fps', 'video only', '1', '1'),
  (42, 28, '17', '3gp', '144p MPEG-4 Visual with AAC 24 kbps', 'video with audio', '2', '4'),
  (43, 29, '140', 'm4a', 'AAC 128 kbps', 'audio only', '0', '2'),
  (44, 30, '251', 'webm', 'Opus 160 kbps', 'audio only', '0', '1'),
  (45, 31, '250', 'webm', 'Opus 70 kbps', 'audio only', '0', '1'),
  (46, 32, '249', 'webm', 'Opus 50 kbps', 'audio only', '0', '1'),
  (47, 1, '305', 'mp4', '2160p AVC (H.264) 60 fps', 'video only', '1', '0'),
  (48, 4, '304', 'mp4', '1440p AVC (H.264) 60 fps', 'video only', '1', '0');

-- Conversions of a finished download with the ffmpeg of the tools folder. TypeId 0: offered for audio and
-- video formats; 1: for video formats only. The arguments begin with a blank and name %INPUT% and %OUTPUT%
-- unquoted: the program puts each path in double quotes itself.
INSERT INTO EncodingTemplates (Id, Title, Commandline, TypeId, OutputExtension, IsActive, OrderNo) VALUES
  (1, 'MP3 320 kbps', ' -y -i %INPUT% -vn -sn -dn -c:a libmp3lame -b:a 320k %OUTPUT%', 0, '.mp3', 1, 1),
  (2, 'MP3 192 kbps', ' -y -i %INPUT% -vn -sn -dn -c:a libmp3lame -b:a 192k %OUTPUT%', 0, '.mp3', 1, 2),
  (3, 'MP3 128 kbps', ' -y -i %INPUT% -vn -sn -dn -c:a libmp3lame -b:a 128k %OUTPUT%', 0, '.mp3', 1, 3),
  (4, 'AAC (M4A) 192 kbps', ' -y -i %INPUT% -vn -sn -dn -c:a aac -b:a 192k %OUTPUT%', 0, '.m4a', 1, 4),
  (5, 'Opus 128 kbps', ' -y -i %INPUT% -vn -sn -dn -c:a libopus -b:a 128k %OUTPUT%', 0, '.opus', 1, 5),
  (6, 'Vorbis (OGG) quality 5', ' -y -i %INPUT% -vn -sn -dn -c:a libvorbis -q:a 5 %OUTPUT%', 0, '.ogg', 1, 6),
  (7, 'FLAC (lossless)', ' -y -i %INPUT% -vn -sn -dn -c:a flac %OUTPUT%', 0, '.flac', 1, 7),
  (8, 'WAV (16-bit PCM)', ' -y -i %INPUT% -vn -sn -dn -c:a pcm_s16le %OUTPUT%', 0, '.wav', 1, 8),
  (9, 'Audio track as is (MKA)', ' -y -i %INPUT% -map 0:a -c:a copy %OUTPUT%', 0, '.mka', 1, 9),
  (10, 'MP4 (H.264 + AAC)', ' -y -i %INPUT% -map 0:v:0 -map 0:a? -map 0:s? -c:v libx264 -preset medium -crf 21 -pix_fmt yuv420p -c:a aac -b:a 192k -c:s mov_text -movflags +faststart %OUTPUT%', 1, '.mp4', 1, 10),
  (11, 'MKV (no re-encoding)', ' -y -i %INPUT% -map 0:v? -map 0:a? -map 0:s? -c:v copy -c:a copy -c:s srt %OUTPUT%', 1, '.mkv', 1, 11),
  (12, 'WebM (VP9 + Opus)', ' -y -i %INPUT% -map 0:v:0 -map 0:a? -map 0:s? -c:v libvpx-vp9 -crf 32 -b:v 0 -deadline good -cpu-used 4 -row-mt 1 -c:a libopus -b:a 128k -c:s webvtt %OUTPUT%', 1, '.webm', 1, 12),
  (13, 'GIF (first 5 seconds)', ' -y -t 5 -i %INPUT% -an -sn -dn -vf fps=10,scale=480:-1:flags=lanczos,split[a][b];[a]palettegen[p];[b][p]paletteuse -loop 0 %OUTPUT%', 1, '.gif', 1, 13);
