#pragma once
// The change of one fish's feed value in a feed, whole points only; handed
// to the overlay's feeding bars. Not stored.
struct FeedValeInfo {
  int m_Id = 0;
  int m_OldValue = 0;
  int m_NewValue = 0;
};
