"""The gazetteer's projection: azimuthal equidistant about 120 E 22 N, in map units with y north."""
import numpy as np

CENTRE_LONGITUDE = 120.0
CENTRE_LATITUDE = np.radians(22.0)
KM_PER_UNIT = 63.539
EARTH_RADIUS = 6371.0 / KM_PER_UNIT
SIN_CENTRE, COS_CENTRE = np.sin(CENTRE_LATITUDE), np.cos(CENTRE_LATITUDE)

# The base maps reach this far from the origin in every direction, well beyond the outermost place.
HALF_EXTENT = 80


def project(longitude, latitude):
    lon, lat = np.radians(np.asarray(longitude) - CENTRE_LONGITUDE), np.radians(latitude)
    arc = np.arccos(np.clip(SIN_CENTRE * np.sin(lat) + COS_CENTRE * np.cos(lat) * np.cos(lon), -1, 1))
    scale = EARTH_RADIUS / np.sinc(arc / np.pi)
    return (scale * np.cos(lat) * np.sin(lon),
            scale * (COS_CENTRE * np.sin(lat) - SIN_CENTRE * np.cos(lat) * np.cos(lon)))


def unproject(x, y):
    arc = np.hypot(x, y) / EARTH_RADIUS
    scale = np.sinc(arc / np.pi) / EARTH_RADIUS
    lat = np.arcsin(np.cos(arc) * SIN_CENTRE + y * scale * COS_CENTRE)
    lon = np.arctan2(x * scale, COS_CENTRE * np.cos(arc) - y * scale * SIN_CENTRE)
    return CENTRE_LONGITUDE + np.degrees(lon), np.degrees(lat)
