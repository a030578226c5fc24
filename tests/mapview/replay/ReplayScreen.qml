import Varnholt.MapView

BattleReplay {}
